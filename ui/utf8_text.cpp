#include "utf8_text.h"

#include <QStringDecoder>

namespace zensurex {

QString QStringOfUtf8(std::string_view utf8)
{
    // Stateless: a sequence cut short at the end becomes a replacement
    // character, as fromUtf8 makes it, instead of waiting for more bytes.
    QStringDecoder decoder(QStringConverter::Utf8,
                           QStringConverter::Flag::ConvertInitialBom | QStringConverter::Flag::Stateless);
    return decoder(QByteArrayView(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

} // namespace zensurex
