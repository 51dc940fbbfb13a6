x = 1;
function a
  s = "tab\t";
end
%{
block
%}
function b
  y(end+1) = 3;
end
upper abc;
function c
end