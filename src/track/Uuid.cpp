#include "track/Uuid.h"

#include <random>

namespace korvanta {

namespace {

// xoshiro256**: small state, passes the usual statistical tests, and is far faster than
// std::random_device or std::mt19937_64 for the many identifiers a parse makes.
class Xoshiro256 {
public:
    Xoshiro256() {
        std::random_device device;
        for (auto &word : state_)
            word = (std::uint64_t{device()} << 32) ^ device();
        if ((state_[0] | state_[1] | state_[2] | state_[3]) == 0) state_[0] = 1;
    }

    std::uint64_t next() {
        const std::uint64_t result = rotl(state_[1] * 5, 7) * 9;
        const std::uint64_t t = state_[1] << 17;
        state_[2] ^= state_[0];
        state_[3] ^= state_[1];
        state_[1] ^= state_[2];
        state_[0] ^= state_[3];
        state_[2] ^= t;
        state_[3] = rotl(state_[3], 45);
        return result;
    }

private:
    static std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    std::uint64_t state_[4];
};

} // namespace

Uuid Uuid::random() {
    thread_local Xoshiro256 generator;
    Uuid id{generator.next(), generator.next()};
    id.high = (id.high & ~0xF000ull) | 0x4000ull;                          // version 4
    id.low = (id.low & ~(0xC000ull << 48)) | (0x8000ull << 48);            // RFC 4122 variant
    return id;
}

std::string Uuid::toString() const {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    auto put = [&](std::uint64_t word, int fromNibble, int toNibble) {
        for (int nibble = fromNibble; nibble < toNibble; ++nibble)
            text.push_back(digits[(word >> (60 - 4 * nibble)) & 0xF]);
    };
    put(high, 0, 8);
    text.push_back('-');
    put(high, 8, 12);
    text.push_back('-');
    put(high, 12, 16);
    text.push_back('-');
    put(low, 0, 4);
    text.push_back('-');
    put(low, 4, 16);
    return text;
}

} // namespace korvanta
