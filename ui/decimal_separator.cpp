/*
 * Maps the default locale's decimal point to a comma, otherwise a dot.
 */
#include "decimal_separator.h"

#include <QLocale>

namespace zensurex {

char LocaleDecimalSeparator()
{
    return QLocale().decimalPoint() == QStringLiteral(",") ? ',' : '.';
}

} // namespace zensurex
