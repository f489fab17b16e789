#pragma once
// Seeded random numbers. Integer rolls are half-open [lo, hi); real rolls are closed [lo, hi].
#include <cstdint>
#include <deque>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace eng {

class Random {
  public:
    explicit Random(std::uint64_t seed = 1) : gen_(seed) {}
    void seed(std::uint64_t s) { gen_.seed(s); }
    int range(int lo, int hi) {  // lo <= r < hi; an empty range gives lo
        if (!scripted_.empty()) return int(next_scripted(lo, hi, hi <= lo ? lo : hi - 1));
        if (hi <= lo) return lo;
        return std::uniform_int_distribution<int>(lo, hi - 1)(gen_);
    }
    float range(float lo, float hi) {  // lo <= r <= hi
        if (!scripted_.empty()) return float(next_scripted(lo, hi, hi <= lo ? lo : hi));
        if (hi <= lo) return lo;
        const double u = double(gen_()) / double(std::mt19937_64::max());
        return float(lo + (hi - lo) * u);
    }
    float value() { return range(0.f, 1.f); }
    std::uint64_t bits() { return gen_(); }

    // Makes the next draws of range() return these values in order, so that a test can put a roll
    // exactly on a threshold. Each must lie in the range asked for, or that draw throws
    // std::out_of_range. The generator itself does not advance meanwhile; once the list is used up,
    // draws are random again.
    void script(std::vector<long long> values) {
        scripted_.insert(scripted_.end(), values.begin(), values.end());
    }
    std::size_t scripted_left() const { return scripted_.size(); }
    void clear_script() { scripted_.clear(); }

  private:
    template <class T>
    long long next_scripted(T lo, T hi, T last) {
        const long long v = scripted_.front();
        scripted_.pop_front();
        if (v < lo || v > last)
            throw std::out_of_range("scripted roll " + std::to_string(v) + " outside the range asked, " +
                                    std::to_string(lo) + " to " + std::to_string(hi));
        return v;
    }

    std::mt19937_64 gen_;
    std::deque<long long> scripted_;
};

}  // namespace eng
