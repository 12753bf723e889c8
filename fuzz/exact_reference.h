// The slow, plain reading the number readers are checked against: the
// syntax character by character, the value as exact digits, and whether a
// long double is that value correctly rounded, decided in big integers.
#pragma once

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zensurex::fuzz {

// A decimal number: (-1)^negative × digits × 10^exponent.
struct Decimal {
    bool negative = false;
    std::string digits;          // significant digits, none for zero
    std::int64_t exponent = 0;   // of the last digit
    std::string whole;           // as written, before the separator
    std::string fraction;        // as written, after it
    bool IsZero() const { return digits.empty(); }
};

struct DecimalSyntax {
    std::string_view separators;   // any one of them may stand once
    bool exponent = false;         // an 'e' part is allowed
    bool trimBlanks = false;       // blanks around are allowed
};

inline bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

inline std::optional<Decimal> ReadDecimal(std::string_view text, const DecimalSyntax &syntax)
{
    if (syntax.trimBlanks) {
        while (!text.empty() && text.front() == ' ')
            text.remove_prefix(1);
        while (!text.empty() && text.back() == ' ')
            text.remove_suffix(1);
    }
    Decimal number;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        number.negative = text[i++] == '-';
    while (i < text.size() && IsAsciiDigit(text[i]))
        number.whole += text[i++];
    if (i < text.size() && syntax.separators.find(text[i]) != std::string_view::npos) {
        ++i;
        while (i < text.size() && IsAsciiDigit(text[i]))
            number.fraction += text[i++];
    }
    if (number.whole.empty() && number.fraction.empty())
        return std::nullopt;
    std::int64_t written = 0;
    if (syntax.exponent && i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negative = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            negative = text[i++] == '-';
        if (i == text.size() || !IsAsciiDigit(text[i]))
            return std::nullopt;
        for (; i < text.size() && IsAsciiDigit(text[i]); ++i)
            written = std::min<std::int64_t>(written * 10 + (text[i] - '0'), 1'000'000'000'000);
        if (negative)
            written = -written;
    }
    if (i != text.size())
        return std::nullopt;
    std::string all = number.whole + number.fraction;
    const std::size_t first = all.find_first_not_of('0');
    if (first == std::string::npos)
        return number;   // zero
    std::size_t last = all.find_last_not_of('0');
    number.digits = all.substr(first, last - first + 1);
    number.exponent = written - static_cast<std::int64_t>(number.fraction.size()) +
                      static_cast<std::int64_t>(all.size() - 1 - last);
    return number;
}

// Compares magnitudes: negative, zero or positive as |a| <, =, > |b|.
inline int CompareMagnitude(const Decimal &a, const Decimal &b)
{
    if (a.IsZero() || b.IsZero())
        return a.IsZero() == b.IsZero() ? 0 : a.IsZero() ? -1 : 1;
    // The place of the leading digit decides first.
    const std::int64_t leadA = a.exponent + static_cast<std::int64_t>(a.digits.size());
    const std::int64_t leadB = b.exponent + static_cast<std::int64_t>(b.digits.size());
    if (leadA != leadB)
        return leadA < leadB ? -1 : 1;
    const int order = a.digits.compare(b.digits);   // same leading place: digit by digit
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

// Compares values: negative, zero or positive as a <, =, > b; -0 is 0.
inline int CompareValues(const Decimal &a, const Decimal &b)
{
    const int signA = a.IsZero() ? 0 : a.negative ? -1 : 1;
    const int signB = b.IsZero() ? 0 : b.negative ? -1 : 1;
    if (signA != signB)
        return signA < signB ? -1 : 1;
    return signA * CompareMagnitude(a, b);
}

inline Decimal DecimalOfWhole(std::uint64_t value)
{
    return *ReadDecimal(std::to_string(value), {});
}

// Non-negative big integers, little-endian 32-bit limbs.
class BigUnsigned {
public:
    explicit BigUnsigned(std::uint64_t value = 0)
    {
        for (; value != 0; value >>= 32)
            limbs_.push_back(static_cast<std::uint32_t>(value));
    }
    static BigUnsigned OfDigits(std::string_view digits)
    {
        BigUnsigned n;
        for (char c : digits) {
            n.MultiplyAdd(10, static_cast<std::uint32_t>(c - '0'));
        }
        return n;
    }
    void MultiplyAdd(std::uint32_t factor, std::uint32_t add = 0)
    {
        std::uint64_t carry = add;
        for (std::uint32_t &limb : limbs_) {
            const std::uint64_t product = static_cast<std::uint64_t>(limb) * factor + carry;
            limb = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0)
            limbs_.push_back(static_cast<std::uint32_t>(carry));
        Trim();
    }
    void MultiplyPowerOfFive(std::int64_t power)
    {
        for (; power >= 13; power -= 13)
            MultiplyAdd(1220703125);   // 5^13
        for (; power > 0; --power)
            MultiplyAdd(5);
    }
    void ShiftLeft(std::int64_t bits)
    {
        if (limbs_.empty() || bits <= 0)
            return;
        limbs_.insert(limbs_.begin(), static_cast<std::size_t>(bits / 32), 0);
        const int rest = static_cast<int>(bits % 32);
        if (rest != 0) {
            std::uint32_t carry = 0;
            for (std::uint32_t &limb : limbs_) {
                const std::uint32_t next = limb >> (32 - rest);
                limb = (limb << rest) | carry;
                carry = next;
            }
            if (carry != 0)
                limbs_.push_back(carry);
        }
    }
    void Add(const BigUnsigned &other)
    {
        limbs_.resize(std::max(limbs_.size(), other.limbs_.size()), 0);
        std::uint64_t carry = 0;
        for (std::size_t i = 0; i < limbs_.size(); ++i) {
            const std::uint64_t sum = static_cast<std::uint64_t>(limbs_[i]) +
                                      (i < other.limbs_.size() ? other.limbs_[i] : 0) + carry;
            limbs_[i] = static_cast<std::uint32_t>(sum);
            carry = sum >> 32;
        }
        if (carry != 0)
            limbs_.push_back(static_cast<std::uint32_t>(carry));
    }
    friend int Compare(const BigUnsigned &a, const BigUnsigned &b)
    {
        if (a.limbs_.size() != b.limbs_.size())
            return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
        for (std::size_t i = a.limbs_.size(); i-- > 0;) {
            if (a.limbs_[i] != b.limbs_[i])
                return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
        }
        return 0;
    }

private:
    void Trim()
    {
        while (!limbs_.empty() && limbs_.back() == 0)
            limbs_.pop_back();
    }
    std::vector<std::uint32_t> limbs_;
};

// A binary number mantissa × 2^exponent, as a long double holds it exactly.
struct Binary {
    BigUnsigned mantissa;
    std::int64_t exponent = 0;
};

// The x87 extended format: 64 explicit mantissa bits, then sign and a
// 15-bit biased exponent.
struct ExtendedParts {
    std::uint64_t mantissa;
    std::int64_t exponent;   // of the mantissa's lowest bit
};
inline ExtendedParts PartsOf(long double value)
{
    static_assert(LDBL_MANT_DIG == 64, "x87 extended long double");
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &value, 10);
    std::uint64_t mantissa;
    std::memcpy(&mantissa, bytes, 8);
    const int biased = (bytes[8] | (bytes[9] << 8)) & 0x7FFF;
    return {mantissa, (biased == 0 ? 1 : biased) - 16383 - 63};
}

// Compares |x| with b exactly: negative, zero or positive.
inline int CompareWithBinary(const Decimal &x, const Binary &b)
{
    // digits × 5^E × 2^E against m × 2^K, every power made non-negative.
    BigUnsigned left = BigUnsigned::OfDigits(x.digits);
    BigUnsigned right = b.mantissa;
    const std::int64_t e = x.exponent;
    if (e >= 0)
        left.MultiplyPowerOfFive(e);
    else
        right.MultiplyPowerOfFive(-e);
    if (e - b.exponent >= 0)
        left.ShiftLeft(e - b.exponent);
    else
        right.ShiftLeft(b.exponent - e);
    return Compare(left, right);
}

// The midpoint between two neighbouring finite magnitudes a < b.
inline Binary Midpoint(const ExtendedParts &a, const ExtendedParts &b)
{
    const std::int64_t low = std::min(a.exponent, b.exponent);
    BigUnsigned sum(a.mantissa);
    sum.ShiftLeft(a.exponent - low);
    BigUnsigned other(b.mantissa);
    other.ShiftLeft(b.exponent - low);
    sum.Add(other);
    return {sum, low - 1};
}

// Beyond these the reference gets slow; such numbers are checked for
// their syntax and sign only.
inline bool WithinReferenceReach(const Decimal &x)
{
    return x.digits.size() <= 2000 && x.exponent > -7000 && x.exponent < 7000;
}

enum class Rounding { Correct, Wrong, OutOfReach };

// Whether value is x rounded to nearest, ties to even, as the one long
// double of x; below the smallest normal number zero is taken too (the
// readers read what is too small as zero), and infinity stands for a
// number beyond the range.
inline Rounding CheckRounded(const Decimal &x, long double value)
{
    if (std::signbit(value) != x.negative)
        return Rounding::Wrong;
    const long double magnitude = std::fabs(value);
    if (x.IsZero())
        return magnitude == 0 ? Rounding::Correct : Rounding::Wrong;
    if (!WithinReferenceReach(x))
        return Rounding::OutOfReach;
    // Half a unit above the largest finite number rounds to infinity (its mantissa is odd).
    const ExtendedParts largest = PartsOf(LDBL_MAX);
    Binary overflow{BigUnsigned(largest.mantissa), largest.exponent - 1};
    overflow.mantissa.ShiftLeft(1);
    overflow.mantissa.Add(BigUnsigned(1));
    if (std::isinf(magnitude))
        return CompareWithBinary(x, overflow) >= 0 ? Rounding::Correct : Rounding::Wrong;
    if (magnitude == 0)
        return CompareWithBinary(x, {BigUnsigned(1), -16382}) < 0 ? Rounding::Correct : Rounding::Wrong;
    const ExtendedParts here = PartsOf(magnitude);
    const bool even = (here.mantissa & 1) == 0;
    const long double below = std::nextafter(magnitude, 0.0L);
    // The lower half-way point; below the smallest subnormal it is half of it.
    const Binary lower = below == 0 ? Binary{BigUnsigned(here.mantissa), here.exponent - 1}
                                    : Midpoint(PartsOf(below), here);
    const long double aboveValue = std::nextafter(magnitude, static_cast<long double>(INFINITY));
    const Binary upper = std::isinf(aboveValue) ? overflow : Midpoint(here, PartsOf(aboveValue));
    const int fromLower = CompareWithBinary(x, lower);
    const int fromUpper = CompareWithBinary(x, upper);
    const bool inside = (fromLower > 0 || (fromLower == 0 && even)) && (fromUpper < 0 || (fromUpper == 0 && even));
    return inside ? Rounding::Correct : Rounding::Wrong;
}

// Whether x lies beyond the extended range, where the readers have no value;
// nullopt where the reference does not reach.
inline std::optional<bool> BeyondRange(const Decimal &x)
{
    const Rounding infinite = CheckRounded(x, x.negative ? -INFINITY : INFINITY);
    if (infinite == Rounding::OutOfReach)
        return std::nullopt;
    return infinite == Rounding::Correct;
}

} // namespace zensurex::fuzz
