/*
 * Derives whole and real draws from one 64-bit state, which each draw moves on by a step.
 */
#include "platform/random.hpp"

#include <stdexcept>

namespace zarvelo {

// SplitMix64: neighbouring seeds, such as two clock readings, give unrelated draws.
std::uint64_t Random::next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int Random::between(int low, int high) {
    if (high < low) throw std::invalid_argument("a random draw from an empty range");
    // Counted in 64 bits, since the full range of int gives 2^32.
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(next() % count));
}

double Random::real(double low, double high) {
    // The top 53 bits, as many as a double holds exactly, give a fraction from 0 to just below 1.
    return low + (high - low) * (static_cast<double>(next() >> 11) * 0x1p-53);
}

}  // namespace zarvelo
