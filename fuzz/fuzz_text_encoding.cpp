// The encodings of files from other programs: the UTF-8 check against a
// decoder of its own, every Windows-1252 reading well-formed UTF-8 with a
// character per byte, and a file's text unchanged unless it is not UTF-8.
#include "check.h"
#include "text_encoding.h"

#include <optional>
#include <string>
#include <vector>

using namespace zensurex;
using namespace zensurex::fuzz;

namespace {

// Code points by RFC 3629, decoded from their bits; nullopt when ill-formed.
std::optional<std::vector<char32_t>> DecodeUtf8(std::string_view bytes)
{
    std::vector<char32_t> points;
    for (std::size_t i = 0; i < bytes.size();) {
        const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(bytes[i + k]); };
        const unsigned char lead = byte(0);
        // The lead byte's high bits give the sequence length; a stray continuation byte (0x80 to
        // 0xBF) or one from 0xF8 up gives 0 and ends decoding.
        int length = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 0;
        // The subtraction cannot wrap because i is below the size here, and the check keeps every
        // byte(k) below inside the input.
        if (length == 0 || bytes.size() - i < static_cast<std::size_t>(length))
            return std::nullopt;
        // The shift leaves the lead's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for
        // four. E2 82 AC starts as 2, becomes 0x82, then 0x20AC.
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            if ((byte(k) & 0xC0) != 0x80)
                return std::nullopt;
            point = point << 6 | (byte(k) & 0x3F);
        }
        // Smallest point allowed for each length, so overlong forms fail: C0 80 decodes to 0,
        // below the 0x80 that two bytes need.
        static constexpr char32_t Least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (point < Least[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
            return std::nullopt;
        points.push_back(point);
        i += static_cast<std::size_t>(length);
    }
    return points;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const std::optional<std::vector<char32_t>> decoded = DecodeUtf8(bytes);
    Require(IsValidUtf8(bytes) == decoded.has_value(), "IsValidUtf8 agrees with the decoder");

    const std::string windows = Windows1252ToUtf8(bytes);
    const std::optional<std::vector<char32_t>> characters = DecodeUtf8(windows);
    // The loop below looks up characters by byte position, so it depends on this equal count.
    Require(characters && characters->size() == bytes.size(), "Windows-1252 gives a character per byte");
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        const char32_t point = (*characters)[i];
        if (byte < 0x80 || byte >= 0xA0)
            Require(point == byte, "Windows-1252 is Latin-1 outside 0x80 to 0x9F");
        else
            Require(point >= 0x80 && point != 0xFFFD, "0x80 to 0x9F are no ASCII and no replacement");
    }

    const std::string text = FileTextAsUtf8(bytes);
    constexpr std::string_view Bom = "\xEF\xBB\xBF";
    // The BOM alone decides, even when ill-formed bytes follow it; decoded matters only for files
    // without one.
    if (bytes.starts_with(Bom) || decoded)
        Require(text == bytes, "UTF-8 and BOM'd files stay as they are");
    else
        Require(text == windows && DecodeUtf8(text), "other files are read as Windows-1252");
    const std::string_view rest = WithoutByteOrderMark(bytes);
    Require(bytes.starts_with(Bom) ? rest == bytes.substr(3) : rest == bytes, "only a leading BOM is dropped");
    return 0;
}
