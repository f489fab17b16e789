#pragma once
// The level curve.
#include <cstdint>
#include <limits>

struct LV_Manager {
    // Experience needed to leave a level: 10·level² + 2, clamped to the int range.
    static int Need_Exp(int level) {
        const std::int64_t need = 10 * std::int64_t(level) * level + 2;
        return need > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : int(need);
    }
};
