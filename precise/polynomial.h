// c[0] + c[1] x + ... + c[n-1] x^(n-1), by Horner's rule: the fitted
// expressions of Delta T and of the planets' magnitudes.
#pragma once

inline double polynomial(double x, const double* c, int n) {
    double s = 0.0;
    for (int i = n - 1; i >= 0; --i) s = s * x + c[i];
    return s;
}
