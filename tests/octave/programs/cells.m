% Cell arrays: building, indexing with {} and (), nesting, cellfun and structs.
c = {1, 'two', [3 4 5]};
disp(numel(c))
disp(c{2})
disp(class(c(2)))
c{end + 1} = {'nested', 6};
disp(c{4}{1})
disp(size(c))
d = cell(2, 3);
disp(isempty(d{2, 2}))
names = {'x', 'yy'; 'zzz', 'w'};
disp(names{2, 1})
lens = cellfun(@length, names);
disp(lens)
u = cellfun(@(s) [s '!'], names, 'UniformOutput', false);
disp(u{1, 2})
[p, q] = c{1:2};
disp(p); disp(q);
s.name = 'rec';
s.vals = {1, 'a'};
disp(s.vals{2})
t = struct('k', {10, 20});
disp([t.k])
e = {};
disp(isempty(e))
m = {1, 2; 3, 4}';
disp(m{1, 2})
