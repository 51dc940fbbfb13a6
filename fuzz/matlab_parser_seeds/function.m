function [y, z] = f(x, varargin)
  y = x';
  z = {x, 'a''b'; [1 2], "s"};
  while y > 0, y = y - 1; end
  switch x
    case {1, 2}
      y(end+1) = 3;
    otherwise
      try, error('e'); catch err, z = err.message; end
  end
end
