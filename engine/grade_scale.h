// Grade labels and the ordered grade scale of one calculation, best grade
// first, plus the count rule that says whether the points can carry it.
#pragma once

#include "key_settings.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace zensurex {

// Exactly three characters, blank-filled ("4  ", "4+ ", " 9 ", "1.3").
class GradeLabel {
public:
    constexpr GradeLabel() = default;
    constexpr GradeLabel(const char (&text)[4]) : chars_{text[0], text[1], text[2]} {}
    std::string_view text() const { return {chars_.data(), chars_.size()}; }
    std::string str() const { return std::string(text()); }
    friend bool operator==(const GradeLabel &, const GradeLabel &) = default;

private:
    std::array<char, 3> chars_{' ', ' ', ' '};
};

inline constexpr GradeLabel EndMarker{"###"};

// Positions 1..count() hold the labels, position count() + 1 the EndMarker.
class GradeScale {
public:
    static constexpr int Capacity = 52;
    int count() const { return count_; }
    const GradeLabel &at(int position) const { return entries_.at(position - 1); }
    void append(const GradeLabel &label);   // also moves the EndMarker
private:
    std::array<GradeLabel, Capacity> entries_{EndMarker};
    int count_ = 0;
};

// What the user is told when no scheme is chosen.
inline const char *const NoSchemeText = "Diese Funktion ist noch nicht vorhanden!";

// nullopt when no scheme is chosen.
std::optional<GradeScale> BuildGradeScale(const KeySettings &settings);

// Throws EngineError on integer overflow.
bool IsMaxPointsTooSmall(const KeySettings &settings);

// Characters of a UTF-8 text, as the grade at 50 % is padded and limited by.
std::size_t CharacterCount(std::string_view utf8);

} // namespace zensurex
