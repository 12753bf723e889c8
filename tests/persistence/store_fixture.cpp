/*
 * Points QSettings at a private folder for each test and gives raw access to the store file in it.
 * SetUp checks the temporary root and opens the first folder; a test may move on to further ones,
 * and the path helpers follow the current one. The bytes can be written and read directly, past
 * QSettings, or parsed from a fresh copy.
 */
#include "store_fixture.h"

#include "key_fields.h"

#include <QDir>
#include <QFile>

namespace zensurex {

void PrintTo(const KeyDefinition &key, std::ostream *out)
{
    for (const KeyField &field : KeyFields(key))
        *out << field.name << "=\"" << field.text << "\" ";
    *out << "userTable rows=" << key.userTable.size();
}

void PrintTo(const WindowPreferences &window, std::ostream *out)
{
    *out << "printSize=" << window.printSize << " pdfFolder=\"" << window.pdfFolder << "\" width="
         << (window.width ? std::to_string(*window.width) : "none")
         << " height=" << (window.height ? std::to_string(*window.height) : "none");
}

void PrintTo(const StoredSettings &settings, std::ostream *out)
{
    PrintTo(settings.key, out);
    *out << "; ";
    PrintTo(settings.window, out);
}

void StoreTest::SetUp()
{
    ASSERT_TRUE(root_.isValid());
    UseFreshConfigFolder();
}

void StoreTest::UseFreshConfigFolder()
{
    // The counter also numbers the copies StoreOnDisk makes, so no name under the root is used
    // twice.
    const QString folder = root_.filePath(QString::number(++folders_));
    ASSERT_TRUE(QDir().mkpath(folder));
    UseConfigFolder(folder);
}

void StoreTest::UseConfigFolder(const QString &folder)
{
    config_ = folder;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_));
    // QSettings reads XDG_CONFIG_HOME once per process; later tests need this.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config_);
}

QString StoreTest::OrganizationFolder() const
{
    return config_ + QStringLiteral("/Veltrano");
}

QString StoreTest::StorePath() const
{
    return OrganizationFolder() + QStringLiteral("/Zensurex.conf");
}

void StoreTest::WriteStoreFile(const QByteArray &content) const
{
    // A fresh configuration folder has no organization folder yet, and opening a file for writing
    // does not create one.
    ASSERT_TRUE(QDir().mkpath(OrganizationFolder()));
    QFile file(StorePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(content), content.size());
}

QByteArray StoreTest::StoreFile() const
{
    QFile file(StorePath());
    // A missing or unreadable store gives the same empty result as an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::unique_ptr<QSettings> StoreTest::StoreOnDisk()
{
    // QSettings keeps each file it has read in a process-wide cache; a copy
    // under a new name is read from disk.
    const QString copy = root_.filePath(QStringLiteral("disk%1.conf").arg(++folders_));
    // EXPECT instead of ASSERT, which cannot be used in a function that returns a value.
    EXPECT_TRUE(QFile::copy(StorePath(), copy));
    return std::make_unique<QSettings>(copy, QSettings::IniFormat);
}

} // namespace zensurex
