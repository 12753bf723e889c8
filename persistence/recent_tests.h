// The test files opened or saved last, the latest first, in a section of
// the store of their own: "Zuletzt", values "Arbeit1" to "Arbeit10".
#pragma once

#include <QStringList>

namespace zensurex {

inline constexpr int kRecentTests = 10;

// Empty and repeated entries left out.
QStringList LoadRecentTests();
// Throws StoreError when the store cannot be written.
void SaveRecentTests(const QStringList &files);

// The list with the file first and not again further down, at most ten.
QStringList WithRecentTest(const QStringList &files, const QString &file);

} // namespace zensurex
