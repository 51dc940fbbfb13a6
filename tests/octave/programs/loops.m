% for, while, do-until, break and continue.
total = 0;
for i = 1:10
  if mod(i, 2) == 0
    continue;
  end
  total = total + i;
end
disp(total)
for v = [3 1 2]
  printf('%d ', v);
end
printf('\n');
for col = [1 2; 3 4]
  disp(col')
end
n = 0;
while true
  n = n + 1;
  if n >= 4, break; end
end
disp(n)
k = 5;
while k > 0
  k = k - 2;
endwhile
disp(k)
i = 0;
do
  i++;
until i == 3
disp(i)
for c = {'a', 'bb'}
  disp(class(c))
end
