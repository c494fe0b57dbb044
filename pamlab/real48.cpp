#include "pamlab/real48.h"

#include <cstring>

namespace pamlab {
namespace {
constexpr std::uint64_t kFractionMask = (std::uint64_t{1} << 39) - 1;
constexpr std::uint64_t kSignBit = std::uint64_t{1} << 47;
constexpr std::uint64_t kHiddenBit = std::uint64_t{1} << 39;
constexpr std::uint64_t kLargest = (kFractionMask << 8) | 0xff;
constexpr int kExtendedBias = 16383;

// The x87 extended format in memory: a 64-bit significand with an explicit leading bit, then 16 bits
// of sign and 15-bit biased exponent. Only these 10 bytes carry the value; the rest is padding.
struct Extended {
    std::uint64_t significand;
    std::uint16_t signExponent;
};

Extended Unpack(long double value) {
    Extended x{};
    std::memcpy(&x.significand, &value, 8);
    std::memcpy(&x.signExponent, reinterpret_cast<const unsigned char*>(&value) + 8, 2);
    return x;
}

long double Pack(Extended x) {
    long double value = 0.0L;
    std::memcpy(&value, &x.significand, 8);
    std::memcpy(reinterpret_cast<unsigned char*>(&value) + 8, &x.signExponent, 2);
    return value;
}
} // namespace

Real48& Real48::operator=(long double value) {
    const Extended x = Unpack(value);
    const std::uint64_t sign = (x.signExponent & 0x8000) ? kSignBit : 0;
    const int biased = x.signExponent & 0x7fff;
    if (biased == 0x7fff) { // infinity or NaN
        const bool nan = (x.significand << 1) != 0;
        bits_ = nan ? 0 : sign | kLargest;
        return *this;
    }
    if (biased == 0 || x.significand == 0) { // zero, or far below 2^-128
        bits_ = 0;
        return *this;
    }
    std::uint64_t significand = x.significand >> 24; // the leading 40 bits
    if ((x.significand >> 23) & 1) ++significand;    // the 41st bit rounds up
    int exponent = biased - kExtendedBias + kExponentBias;
    if (significand == (std::uint64_t{1} << 40)) { // carry into a new leading bit
        significand >>= 1;
        ++exponent;
    }
    if (exponent < 1)
        bits_ = 0;
    else if (exponent > 255)
        bits_ = sign | kLargest;
    else
        bits_ = sign | ((significand & kFractionMask) << 8) | static_cast<std::uint64_t>(exponent);
    return *this;
}

Real48::operator long double() const {
    const int exponent = static_cast<int>(bits_ & 0xff);
    if (exponent == 0) return 0.0L;
    Extended x;
    x.significand = (kHiddenBit | ((bits_ >> 8) & kFractionMask)) << 24;
    x.signExponent = static_cast<std::uint16_t>(exponent - kExponentBias + kExtendedBias);
    if (bits_ & kSignBit) x.signExponent |= 0x8000;
    return Pack(x);
}

} // namespace pamlab
