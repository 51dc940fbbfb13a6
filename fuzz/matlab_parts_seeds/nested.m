function a
  x = 1;
function b
  y = 2;
end
end
function c
  z = 'q';
end
