#include "settings_sandbox.h"

#include <QFile>
#include <QSettings>

namespace zensurex {

// A new folder also keeps the test apart from QSettings' process-wide
// cache of the files it has read.
void UseEmptySettingsStore(const QString &folder)
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
}

// QSettings reads the file through a copy, which it has not cached.
QString StoredValue(const QString &folder, const QString &name)
{
    const QString store = folder + QStringLiteral("/Veltrano/Zensurex.conf");
    const QString copy = store + QStringLiteral(".copy");
    QFile::remove(copy);
    if (!QFile::copy(store, copy))
        return QStringLiteral("(no store)");
    return QSettings(copy, QSettings::IniFormat).value(name, QStringLiteral("(missing)")).toString();
}

QString StoreText(const QString &folder)
{
    QFile store(folder + QStringLiteral("/Veltrano/Zensurex.conf"));
    return store.open(QIODevice::ReadOnly) ? QString::fromUtf8(store.readAll()) : QString();
}

} // namespace zensurex
