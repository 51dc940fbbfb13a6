1;
% A script with local functions: several outputs, nargin, recursion, handles.
function [s, p] = sum_prod(a, b)
  s = a + b;
  if nargout > 1
    p = a * b;
  end
end
function r = fact(n)
  if n <= 1
    r = 1;
  else
    r = n * fact(n - 1);
  end
end
function out = greet(name, greeting)
  if nargin < 2
    greeting = 'Hello';
  end
  out = [greeting, ', ', name, '!'];
end
function varargout = spread(varargin)
  for k = 1:nargin
    varargout{k} = varargin{k} * 2;
  end
end
[s, p] = sum_prod(3, 4);
printf('%d %d\n', s, p);
disp(fact(6))
disp(greet('Ada'))
disp(greet('Bob', 'Hi'))
[a, b, c] = spread(1, 2, 3);
disp([a b c])
sq = @(x) x .^ 2;
disp(sq([1 2 3]))
f = @fact;
disp(f(4))
disp(arrayfun(@(k) k + 1, [1 2 3]))
