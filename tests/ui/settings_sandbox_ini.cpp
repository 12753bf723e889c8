#include "settings_sandbox.h"

#include <QSettings>

namespace zensurex {

// A new folder also keeps the test apart from QSettings' process-wide
// cache of the files it has read.
void UseEmptySettingsStore(const QString &folder)
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
}

} // namespace zensurex
