// What every fuzz target shares: a broken property stops the run with its
// name, so that libFuzzer keeps the input as a crash file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace zensurex::fuzz {

[[noreturn]] inline void Broken(const char *property, std::string_view detail = {})
{
    std::fprintf(stderr, "\n*** broken property: %s\n", property);
    if (!detail.empty())
        std::fprintf(stderr, "*** %.*s\n", static_cast<int>(detail.size()), detail.data());
    std::abort();
}

inline void Require(bool holds, const char *property, std::string_view detail = {})
{
    if (!holds)
        Broken(property, detail);
}

// Takes the input apart: a few leading bytes choose options, the rest is the text.
class Input {
public:
    Input(const std::uint8_t *data, std::size_t size) : data_(data), size_(size) {}
    std::uint8_t Byte()
    {
        if (size_ == 0)
            return 0;
        --size_;
        return *data_++;
    }
    std::string_view Rest() const { return {reinterpret_cast<const char *>(data_), size_}; }

private:
    const std::uint8_t *data_;
    std::size_t size_;
};

// The lines a text has for a reader that splits at LF: a row per line at most.
inline std::size_t LineCount(std::string_view text)
{
    std::size_t lines = text.empty() ? 0 : 1;
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
        lines += text[i] == '\n';
    return lines;
}

} // namespace zensurex::fuzz
