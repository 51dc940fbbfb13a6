% switch on numbers, strings and cell lists of cases.
1;
function r = classify(x)
  switch x
    case 1
      r = 'one';
    case {2, 3}
      r = 'two or three';
    otherwise
      r = 'many';
  end
end
function r = colour(s)
  switch lower(s)
    case 'red'
      r = 1;
    case {'green', 'blue'}
      r = 2;
    otherwise
      r = 0;
  endswitch
end
for k = 1:4
  disp(classify(k))
end
disp(colour('RED'))
disp(colour('Blue'))
disp(colour('x'))
