% Operators, precedence, matrices and the results Octave prints for them.
a = 7; b = 2;
disp(a + b * 3 - 1)
disp((a + b) * 3)
disp(a / b)
disp(mod(a, b))
disp(-a ^ 2)
disp(2 ^ -1)
disp(- -a)
x = [1 2 3; 4 5 6];
y = x';
disp(x * y)
disp(x .* x)
disp(x .^ 2)
disp(x(2, end))
disp(x(:, 2)')
disp(sum(x(:)))
z = 1:0.5:3
v = [x(1, :), 10]
t = a > b && ~(b == 3)
u = !(a != 7)
w = 3 + 4i;
disp(abs(w))
n = numel(x(x > 2))
% Blanks decide the elements of a matrix.
p = [1 -2]
q = [1 - 2]
r = [1 +2]
disp(numel({1 -1}))
s = [x(1, 1) -x(1, 2)]
m = [x(1, :)' x(2, :)']
k = [1, 2
3, 4]
disp(2 ^ -2 ^ 2)
disp(3 - -2)
disp(1:3 + 1)
disp(size(x.'))
