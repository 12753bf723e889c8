// Gives every persistence test its own empty configuration folder, so that
// the real store file is written and read there.
#pragma once

#include "settings_store.h"

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace zensurex {

// The values as the store names them, for the failure messages.
void PrintTo(const KeyDefinition &key, std::ostream *out);
void PrintTo(const WindowPreferences &window, std::ostream *out);
void PrintTo(const StoredSettings &settings, std::ostream *out);

class StoreTest : public ::testing::Test {
protected:
    void SetUp() override;

    // Moves the store to a new empty folder, as on another machine.
    void UseFreshConfigFolder();
    // Moves the store to FOLDER, which the caller made.
    void UseConfigFolder(const QString &folder);
    QString OrganizationFolder() const;  // the key Software\Veltrano
    QString StorePath() const;           // its sub-key Zensurex
    void WriteStoreFile(const QByteArray &content) const;
    QByteArray StoreFile() const;
    // The store as the next start of the program reads it from disk.
    std::unique_ptr<QSettings> StoreOnDisk();

private:
    QTemporaryDir root_;
    QString config_;
    int folders_ = 0;
};

} // namespace zensurex
