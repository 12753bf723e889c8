// Unicode's canonical data for NFC, generated from Python's unicodedata by
// scripts/generate-unicode-composition: each table sorted by its first field.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

namespace zensurex::unicode {

// A code point's canonical decomposition one level deep; second 0 for a
// single code point. Hangul syllables are left to their formula.
struct Decomposition {
    char32_t composite;
    char32_t first;
    char32_t second;
};
// A pair that composes in NFC, sorted by first and second.
struct Composition {
    char32_t first;
    char32_t second;
    char32_t composite;
};
// Code points first..last with a canonical combining class other than 0.
struct ClassRange {
    char32_t first;
    char32_t last;
    std::uint8_t combiningClass;
};

extern const Decomposition kDecompositions[];
extern const std::size_t kDecompositionCount;
extern const Composition kCompositions[];
extern const std::size_t kCompositionCount;
extern const ClassRange kClassRanges[];
extern const std::size_t kClassRangeCount;

} // namespace zensurex::unicode
