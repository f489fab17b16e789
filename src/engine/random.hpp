#pragma once
// Seeded random numbers. Integer rolls are half-open [lo, hi); real rolls are closed [lo, hi].
#include <cstdint>
#include <random>

namespace eng {

class Random {
  public:
    explicit Random(std::uint64_t seed = 1) : gen_(seed) {}
    void seed(std::uint64_t s) { gen_.seed(s); }
    int range(int lo, int hi) {  // lo <= r < hi; an empty range gives lo
        if (hi <= lo) return lo;
        return std::uniform_int_distribution<int>(lo, hi - 1)(gen_);
    }
    float range(float lo, float hi) {  // lo <= r <= hi
        if (hi <= lo) return lo;
        const double u = double(gen_()) / double(std::mt19937_64::max());
        return float(lo + (hi - lo) * u);
    }
    float value() { return range(0.f, 1.f); }
    std::uint64_t bits() { return gen_(); }

  private:
    std::mt19937_64 gen_;
};

}  // namespace eng
