% Quotes and backslashes inside single- and double-quoted strings.
s1 = 'it''s';
s2 = 'say "hi"';
s3 = 'back\slash and \n stay';
disp(s1); disp(s2); disp(s3);
printf('%d\n', length(s3));
d1 = "it's";
d2 = "say \"hi\"";
d3 = "tab\there";
d4 = "back\\slash";
d5 = "doubled "" quote";
disp(d1); disp(d2); disp(d3); disp(d4); disp(d5);
printf('%d %d %d\n', length(d2), length(d3), length(d4));
c = ['a''b', "c\"d", 'e\f'];
disp(c)
disp(strcat('x', "y", 'z'))
disp(strrep('a.b.c', '.', '\'))
disp(upper("mixed 'Case'"))
if strcmp('\', "\\")
  disp('same backslash')
end
disp('100% sure # really')
disp("50% # off")
k = [ 'ab' ; 'cd' ]
