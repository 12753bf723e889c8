#include "engine_error.h"

namespace zensurex {

std::string ErrorBoxText(const std::string &message)
{
    // In UTF-8 every byte of a multi-byte character lies above 0x7F, so the
    // last byte sorts after "." exactly when the last character does.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        return message + '.';
    return message;
}

} // namespace zensurex
