// Errors raised inside a command; the window shows them in the error box.
#pragma once

#include <stdexcept>
#include <string>

namespace zensurex {

class EngineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline const char *const IntegerOverflowText = "Integerüberlauf";
inline const char *const RangeCheckText = "Fehler bei Bereichsprüfung";
inline const char *const FloatZeroDivideText = "Gleitkommadivision durch Null";
inline const char *const FloatInvalidText = "Ungültige Gleitkommaoperation";
inline const char *const FloatOverflowText = "Gleitkommaüberlauf";

// The error box text: a full stop is appended when the last character
// sorts after ".".
std::string ErrorBoxText(const std::string &message);

} // namespace zensurex
