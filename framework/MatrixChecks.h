#pragma once

#include <algorithm>
#include <cmath>

// Whether every element is finite and at most `limit` in magnitude: a
// matrix read from outside, or a camera worked out from one, that fails it
// would turn every drawing product into NaN.
template <class T> bool IsBoundedMatrix(const T m[16], double limit)
{
    return std::all_of(m, m + 16, [limit](T v) { return std::fabs(double(v)) <= limit; });
}
