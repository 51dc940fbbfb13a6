hold on
for k = 1:2:10
  a.b(k) = @(t) t.^2 + k;
end
%{
block comment
%}
x = [1, 2 ...
  3];
