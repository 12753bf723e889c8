// Gives every persistence test its own empty configuration folder, so that
// the real store file is written and read there, and a fake main window.
#pragma once

#include "fake_window.h"

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace zensurex {

// The window's values after the first start with no store.
Shown FirstRunShown();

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

    FakeWindow window;

private:
    QTemporaryDir root_;
    QString config_;
    int folders_ = 0;
};

} // namespace zensurex
