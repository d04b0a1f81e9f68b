#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace zarvelo {

/// The source of chance. A seed gives the same draws with every compiler and library.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : state_(seed) {}

    /// A whole number from `low` to `high`, both included.
    int between(int low, int high);
    /// A number from `low` up to `high`.
    double real(double low = 0, double high = 1);

    /// A new source, whose draws are unrelated to those that follow here.
    Random split() { return Random{next()}; }

    /// One element of a list that is not empty.
    auto& pick(auto& list) { return list[between(0, static_cast<int>(std::size(list)) - 1)]; }

    void shuffle(auto& list) {
        for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) {
            std::swap(list[i], list[between(0, i)]);
        }
    }

private:
    std::uint64_t next();

    std::uint64_t state_;
};

}  // namespace zarvelo
