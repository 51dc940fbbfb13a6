function y = smooth(x, n)
  % Moving average of x over a window of n samples.
  y = zeros(size(x));
  for k = 1:length(x)
    lo = max(1, k - n + 1);
    y(k) = sum(x(lo:k)) / (k - lo + 1);
  end
end
