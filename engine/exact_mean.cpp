#include "exact_mean.h"

#include <algorithm>

namespace zensurex {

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
    std::uint64_t value = 0;
    for (char c : whole)
        value = value * 10 + static_cast<unsigned>(c - '0');
    whole_ += value * times;
}

void DecimalSum::AddWhole(std::uint64_t value) { whole_ += value; }

std::string DecimalSum::RoundedQuotient(std::uint64_t count, int decimals, char decimalSeparator) const
{
    // Long division, one decimal further than shown: that digit alone
    // decides the rounding, since all that follows it only adds less than one unit of it.
    std::uint64_t scaled = whole_ / count;
    std::uint64_t remainder = whole_ % count;
    for (int i = 0; i <= decimals; ++i) {
        const unsigned digit = i < static_cast<int>(fraction_.size()) ? fraction_[i] : 0;
        remainder = remainder * 10 + digit;
        scaled = scaled * 10 + remainder / count;
        remainder %= count;
    }
    const std::uint64_t rounded = scaled / 10 + (scaled % 10 >= 5 ? 1 : 0);

    std::string digits;
    for (std::uint64_t rest = rounded; rest > 0 || static_cast<int>(digits.size()) <= decimals; rest /= 10)
        digits.push_back(static_cast<char>('0' + static_cast<unsigned>(rest % 10)));
    std::reverse(digits.begin(), digits.end());
    if (decimals > 0)
        digits.insert(digits.end() - decimals, decimalSeparator);
    return digits;
}

} // namespace zensurex
