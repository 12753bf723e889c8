#include "exact_mean.h"

#include <algorithm>

namespace zensurex {
namespace {

// The decimal digits of value, zeros in front up to the given count.
std::string DigitsOf(WideUnsigned value, std::size_t atLeast)
{
    std::string digits;
    for (WideUnsigned rest = value; rest > 0 || digits.size() < atLeast; rest /= 10)
        digits.push_back(static_cast<char>('0' + static_cast<unsigned>(rest % 10)));
    std::reverse(digits.begin(), digits.end());
    return digits;
}

// The power of ten of the first significant digit of a number that is not
// zero: 1 for 12,5, -2 for 0,05.
std::int64_t LeadingPower(const ExactDecimal &number)
{
    if (!number.whole.empty())
        return static_cast<std::int64_t>(number.whole.size()) - 1;
    return -static_cast<std::int64_t>(number.fraction.find_first_not_of('0')) - 1;
}

// The digits from the first significant one on, as many as asked for:
// zeros past the last. "1250" and "0,00125" both start "125000".
class SignificantDigits {
public:
    explicit SignificantDigits(const ExactDecimal &number)
        : number_(number), skipped_(number.whole.empty() ? number.fraction.find_first_not_of('0') : 0)
    {
    }
    std::size_t size() const { return number_.whole.size() + number_.fraction.size() - skipped_; }
    char operator[](std::size_t i) const
    {
        i += skipped_;
        if (i < number_.whole.size())
            return number_.whole[i];
        i -= number_.whole.size();
        return i < number_.fraction.size() ? number_.fraction[i] : '0';
    }

private:
    const ExactDecimal &number_;
    std::size_t skipped_;
};

} // namespace

ExactDecimal ExactDecimal::OfDigits(std::string_view whole, std::string_view fraction)
{
    whole.remove_prefix(std::min(whole.find_first_not_of('0'), whole.size()));
    fraction = fraction.substr(0, fraction.find_last_not_of('0') + 1);
    return {std::string(whole), std::string(fraction)};
}

std::string ExactDecimal::Text(char decimalSeparator) const
{
    std::string text = whole.empty() ? "0" : whole;
    if (!fraction.empty())
        text.append(1, decimalSeparator).append(fraction);
    return text;
}

std::strong_ordering operator<=>(const ExactDecimal &a, const ExactDecimal &b)
{
    // Without leading zeros the longer whole part is the larger; fractions
    // without trailing zeros compare as text.
    if (const std::strong_ordering order = a.whole.size() <=> b.whole.size(); order != 0)
        return order;
    if (const std::strong_ordering order = a.whole <=> b.whole; order != 0)
        return order;
    return a.fraction <=> b.fraction;
}

std::strong_ordering CompareScaled(const ExactDecimal &a, const ExactDecimal &b, std::int64_t exponent)
{
    if (a.IsZero() || b.IsZero())
        return !a.IsZero() <=> !b.IsZero();
    if (const std::strong_ordering order = LeadingPower(a) <=> LeadingPower(b) + exponent; order != 0)
        return order;
    // From the same power of ten on, digit by digit.
    const SignificantDigits digitsA(a);
    const SignificantDigits digitsB(b);
    for (std::size_t i = 0, end = std::max(digitsA.size(), digitsB.size()); i < end; ++i) {
        if (const std::strong_ordering order = digitsA[i] <=> digitsB[i]; order != 0)
            return order;
    }
    return std::strong_ordering::equal;
}

void DecimalSum::Add(std::string_view whole, std::string_view fraction, std::uint64_t times)
{
    while (!fraction.empty() && fraction.back() == '0')
        fraction.remove_suffix(1);
    if (fraction.size() > fraction_.size())
        fraction_.resize(fraction.size(), 0);
    std::uint64_t carry = 0;
    for (std::size_t i = fraction.size(); i-- > 0;) {
        const std::uint64_t digit = fraction_[i] + static_cast<std::uint64_t>(fraction[i] - '0') * times + carry;
        fraction_[i] = static_cast<std::uint8_t>(digit % 10);
        carry = digit / 10;
    }
    whole_ += carry;
    WideUnsigned value = 0;
    for (char c : whole)
        value = value * 10 + static_cast<unsigned>(c - '0');
    whole_ += value * times;
}

void DecimalSum::AddWhole(std::uint64_t value) { whole_ += value; }

DecimalSum DecimalSum::TimesPowerOfTen(int exponent) const
{
    const auto shifted = static_cast<std::size_t>(exponent);
    DecimalSum result;
    result.whole_ = whole_;
    for (std::size_t i = 0; i < shifted; ++i)
        result.whole_ = result.whole_ * 10 + (i < fraction_.size() ? fraction_[i] : 0);
    if (shifted < fraction_.size())
        result.fraction_.assign(fraction_.begin() + static_cast<std::ptrdiff_t>(shifted), fraction_.end());
    return result;
}

WideUnsigned DecimalSum::RoundedUnits(WideUnsigned count, int decimals) const
{
    // Long division, one decimal further than shown: that digit alone
    // decides the rounding, since all that follows it only adds less than one unit of it.
    WideUnsigned scaled = whole_ / count;
    WideUnsigned remainder = whole_ % count;
    for (int i = 0; i <= decimals; ++i) {
        const unsigned digit = i < static_cast<int>(fraction_.size()) ? fraction_[i] : 0;
        remainder = remainder * 10 + digit;
        scaled = scaled * 10 + remainder / count;
        remainder %= count;
    }
    return scaled / 10 + (scaled % 10 >= 5 ? 1 : 0);
}

std::string DecimalSum::RoundedQuotient(WideUnsigned count, int decimals, char decimalSeparator) const
{
    std::string digits = DigitsOf(RoundedUnits(count, decimals), static_cast<std::size_t>(decimals) + 1);
    if (decimals > 0)
        digits.insert(digits.end() - decimals, decimalSeparator);
    return digits;
}

ExactDecimal DecimalSum::Value() const
{
    std::string fraction(fraction_.size(), '0');
    std::transform(fraction_.begin(), fraction_.end(), fraction.begin(),
                   [](std::uint8_t digit) { return static_cast<char>('0' + digit); });
    return ExactDecimal::OfDigits(DigitsOf(whole_, 0), fraction);
}

} // namespace zensurex
