/*
 * Keeps a list of files in numbered store entries. Loading rebuilds it in entry order,
 * WithRecentTest builds a new list without touching the store, and saving queues all entries
 * before one Commit writes them together.
 */
#include "recent_tests.h"

#include "registry_ini.h"

namespace zensurex {

namespace {

const QString kSection = QStringLiteral("Zuletzt");

QString EntryName(int index)
{
    return QStringLiteral("Arbeit%1").arg(index + 1);
}

} // namespace

QStringList LoadRecentTests()
{
    const RegistryIni store;
    QStringList files;
    for (int i = 0; i < kRecentTests; ++i) {
        const QString file = store.ReadString(kSection, EntryName(i), QString());
        if (!file.isEmpty() && !files.contains(file))
            files << file;
    }
    return files;
}

void SaveRecentTests(const QStringList &files)
{
    RegistryIni store;
    // Every entry, so that a shorter list leaves none of a longer one behind.
    for (int i = 0; i < kRecentTests; ++i)
        store.WriteString(kSection, EntryName(i), files.value(i));
    store.Commit();
}

QStringList WithRecentTest(const QStringList &files, const QString &file)
{
    // The new file counts toward the limit: with ten other files listed, the last of them drops
    // out.
    QStringList recent{file};
    for (const QString &other : files) {
        if (other != file && recent.size() < kRecentTests)
            recent << other;
    }
    return recent;
}

} // namespace zensurex
