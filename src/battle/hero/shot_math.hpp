#pragma once
// The integer steps that every shooter's stat formulas share. Products are taken in 32 bits, wrapping
// as the stored numbers always have, and divided toward zero; a real share is truncated.
#include <cmath>
#include <cstdint>
#include <limits>

namespace battle {

// x × p / 100 with the product in 32 bits.
inline int percent_of(int x, int p) {
    const auto product = static_cast<std::int32_t>(static_cast<std::int64_t>(x) * p);
    return product / 100;
}

// trunc(x × p / 100) computed in floating point, held inside the int range.
inline int percent_of_real(int x, float p) {
    const double v = std::trunc(double(float(x) * p / 100.0f));
    if (std::isnan(v)) return 0;
    if (v <= double(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    if (v >= double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return int(v);
}

}  // namespace battle
