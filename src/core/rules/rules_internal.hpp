#pragma once
// What the rule definitions share: the live record, the tables, the two text lookups and the
// saturating conversions. Only the rule sources include this.
#include <cmath>
#include <string>

#include "core/record/data_manager.hpp"
#include "core/rules/data_base_script.hpp"

namespace core::rules {

inline GameData& gd() { return core::record(); }

// A real number truncated toward zero, clamped to the int range (NaN gives 0).
inline int trunc_int(double v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0) return 2147483647;
    if (v <= -2147483648.0) return int(-2147483648LL);
    return int(v);
}

// a·L^p + b, clamped to the int range: for prices that grow with a level. The real-valued estimate
// only tells whether the exact 64-bit value could leave the range; every price that fits is the
// exact integer one.
inline int poly(long long a, long long L, int p, long long b) {
    const double estimate = double(a) * std::pow(double(L), p) + double(b);
    if (estimate >= 4e9) return 2147483647;
    if (estimate <= -4e9) return int(-2147483648LL);
    long long v = a;
    for (int i = 0; i < p; ++i) v *= L;
    return clamp_int(v + b);
}

// Information and interface texts by id.
std::string info(int id);
std::string lang(int id);

}  // namespace core::rules
