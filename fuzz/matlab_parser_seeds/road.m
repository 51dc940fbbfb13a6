if ~a
  disp(b(end));
end
x += 1 % more
