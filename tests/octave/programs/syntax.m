1;
# Comments, continuations, transposes, command syntax, elseif, persistent and global.
function n = counter()
  persistent k;
  if isempty(k)
    k = 0;
  end
  k = k + 1;
  n = k;
endfunction
function show_g()
  global G
  printf('G=%d\n', G);
end
%{
A block comment: x = 1 would not run.
%}
x = [1 2 ...
     3 4];  % trailing comment
disp(x)
a = [1 2 3]';
b = a';
disp(a' * a)
disp([a' b])
disp(['ab' 'cd'])
disp({'p' 'q'}')
y = x(end) + ...
    x(1);
disp(y)
format long
disp(pi)
format short
disp(pi)
upper abc;
upper abc
for k = 1:3
  counter();
end
disp(counter())
global G
G = 9;
show_g();
v = 5;
if v < 0
  disp('negative')
elseif v == 0
  disp('zero')
else
  disp('positive')
end
if v > 3 || error('not evaluated'), disp('short circuit'), end
m = magic(3);
m(2, :) = [];
disp(m)
disp(m(end, end - 1))
s = 'abc';
disp(s([1 end]))
disp(isfield(struct('a', 1), 'a'))
