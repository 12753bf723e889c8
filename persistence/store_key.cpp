/*
 * Builds the German text of a failed save, the place in native separators and the reason in
 * brackets.
 */
#include "store_key.h"

#include <QDir>

namespace zensurex {

StoreError::StoreError(const QString &place, const QString &reason)
    : std::runtime_error(QStringLiteral("Die Einstellungen konnten nicht gespeichert werden: %1 (%2)")
                             .arg(QDir::toNativeSeparators(place), reason)
                             .toStdString())
{
}

} // namespace zensurex
