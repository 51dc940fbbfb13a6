% Compound assignments and increments.
x = 1;
x += 1
x -= 5
x *= 3
x /= 2
v = [1 2 3];
v += 10;
disp(v)
v(2) *= 2;
disp(v)
k = 0;
k++;
k++;
++k;
disp(k)
k--;
disp(k)
