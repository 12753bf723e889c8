// The number readers of cells, points and whole numbers against the
// digit-by-digit reference: the same texts accepted, the value correctly
// rounded where the reference reaches; exact digits and bounds written and
// read back.
#include "check.h"
#include "exact_mean.h"
#include "exact_reference.h"
#include "number_text.h"
#include "score_lines.h"

#include <cstring>
#include <limits>
#include <string>

using namespace zensurex;
using namespace zensurex::fuzz;

namespace {

// The reference judges the same text under the same separator, so a refusal has to match in both
// number readers, while an accepted text is compared by its rounded value.
void CheckTableNumber(std::string_view text, char separator)
{
    const std::optional<long double> read = ReadTableNumber(text, separator);
    const std::optional<Decimal> reference =
        ReadDecimal(text, {std::string_view(&separator, 1), true, true});
    // Only refusals end here. If the reference accepts a text that ReadTableNumber does not, the
    // missing value becomes an infinity with the reference's sign below, and the rounding check
    // decides whether that was right.
    if (!reference) {
        Require(!read, "ReadTableNumber accepts only what the syntax allows");
        Require(ParseTableNumber(text, separator) == -1, "ParseTableNumber gives -1 for what is not a number");
        return;
    }
    // Beyond the extended range there is no value: the reference must agree it is too large.
    Require(CheckRounded(*reference, read.value_or(reference->negative ? -INFINITY : INFINITY)) !=
                Rounding::Wrong,
            "ReadTableNumber rounds the written number correctly", text);
}

void CheckPoints(std::string_view text)
{
    const std::optional<Points> read = ReadPoints(text);
    const std::optional<Decimal> reference = ReadDecimal(text, {",.", false, false});
    Require(read.has_value() == reference.has_value(), "ReadPoints accepts what the syntax allows", text);
    // Both results are present or absent together by the check above, so this one test covers the
    // dereferences of read and reference that follow.
    if (!read)
        return;
    Require(read->negative == reference->negative && read->whole == reference->whole &&
                read->fraction == reference->fraction,
            "ReadPoints splits sign, whole and fraction as written", text);
    Require(CheckRounded(*reference, read->value) != Rounding::Wrong, "ReadPoints rounds correctly", text);
    // The exact digits, as task points are kept, written and read again.
    const ExactDecimal exact = ExactDecimal::OfDigits(read->whole, read->fraction);
    for (const char separator : {',', '.'}) {
        const std::string written = exact.Text(separator);
        const std::optional<Points> again = ReadPoints(written);
        // Both sides of the first comparison went through OfDigits, so digits lost there would go
        // unseen; the comparison with the reference catches them. The sign is not kept in
        // ExactDecimal, so -2,5 is compared as 2,5.
        Require(again && ExactDecimal::OfDigits(again->whole, again->fraction) == exact &&
                    CompareMagnitude(*ReadDecimal(written, {",.", false, false}), *reference) == 0,
                "ExactDecimal's text reads back as the same number", written);
    }
}

void CheckWholeNumber(std::string_view text)
{
    const std::optional<int> read = ParseWholeNumber(text);
    // With no separator character allowed, a text such as 1,5 is no number for the reference
    // either.
    const std::optional<Decimal> reference = ReadDecimal(text, {"", false, false});
    if (!reference || reference->whole.empty()) {
        Require(!read, "ParseWholeNumber takes a sign and digits only", text);
        return;
    }
    // Magnitudes are compared without their sign, so the limit depends on it: -2147483648 is in
    // range, 2147483648 is not.
    const Decimal limit = DecimalOfWhole(reference->negative ? 2147483648u : 2147483647u);
    const bool inRange = CompareMagnitude(*reference, limit) <= 0;
    Require(read.has_value() == inRange, "ParseWholeNumber takes exactly the 32-bit range", text);
    if (read) {
        const std::string digits = std::to_string(static_cast<long long>(*read));
        const Decimal value = *ReadDecimal(digits, {});
        // The magnitudes say nothing of the sign, which is compared on its own. Minus zero needs
        // the IsZero test: the reference may be negative while the int 0 is not below 0.
        Require(CompareMagnitude(value, *reference) == 0 && (*read < 0) == (reference->negative && !reference->IsZero()),
                "ParseWholeNumber gives the value written", text);
    }
}

// Bounds are written as "%6.1f"; half points must read back as they were.
void CheckBound(double value, char separator)
{
    const std::string text = FormatBound(value, separator);
    Require(text.size() >= 6, "FormatBound fills six places", text);
    // Infinities and NaN are padded to the width too, but they are not expected to read back as
    // numbers.
    if (!std::isfinite(value))
        return;
    const std::optional<long double> read = ReadTableNumber(text, separator);
    Require(read.has_value(), "a bound written reads back as a number", text);
    // One decimal holds 12.5 exactly but turns 0.26 into 0.3, so equality is asked only of values
    // whose double is whole.
    if (value * 2 == std::trunc(value * 2))
        Require(*read == value, "a half-point bound reads back exactly", text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    CheckTableNumber(text, ',');
    CheckTableNumber(text, '.');
    CheckPoints(text);
    CheckWholeNumber(text);
    if (size >= sizeof(double)) {
        double value;
        // The same bytes serve as a double, copied because data need not be aligned for one. Every
        // bit pattern can occur, NaN and infinities included.
        std::memcpy(&value, data, sizeof value);
        CheckBound(value, ',');
        CheckBound(value, '.');
    }
    return 0;
}
