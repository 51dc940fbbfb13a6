% try/catch with and without a catch variable, rethrown and nested errors.
try
  error('first failure');
catch err
  disp(err.message)
end
try
  x = [1 2 3];
  y = x(5);
catch
  disp('index out of range')
end
try
  error('my:id', 'value %d is bad', 42);
catch e
  disp(e.identifier)
  disp(e.message)
end
try
  try
    error('inner');
  catch err
    error('outer after %s', err.message);
  end
catch err2
  disp(err2.message)
end
msg = lasterr();
disp(msg)
try, error('one line'), catch err, disp(err.message), end
