% printf, fprintf and sprintf formats with escapes, in both kinds of quotes.
printf("%d items\n", 3);
printf('%5.2f|%-6s|%e\n', pi, 'ab', 1e5);
fprintf('%s\t%s\n', 'col1', 'col2');
fprintf(1, "%x %o %c\n", 255, 8, 65);
fprintf("100%% done\n");
fprintf('quote '' and backslash \\\n');
s = sprintf('%d,', [1 2 3]);
disp(s(1:end-1))
disp(sprintf("%s=%g", 'v', 0.25))
fprintf('%d %d\n', [1 2; 3 4]);
fprintf("a\\b\n");
disp(num2str(3.14159, 4))
