// The store's file as the program writes it: every text reads back as it
// was written, from a file QSettings itself would write the same way, and
// readers in the same process see a rewrite at once.
#include "registry_ini.h"
#include "store_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <iterator>
#include <memory>

namespace zensurex {
namespace {

struct TextRow {
    std::string name;
    QString text;
    friend void PrintTo(const TextRow &row, std::ostream *out) { *out << row.name; }
};

class StoredText : public StoreTest, public testing::WithParamInterface<TextRow> {};

TEST_P(StoredText, ReadsBackAsWrittenFromTheFileQSettingsWrites)
{
    const QString text = GetParam().text;
    const QString sections[] = {QString(), QStringLiteral("item1"), QStringLiteral("item10"),
                                QStringLiteral("Notenspiegel")};
    const QString names[] = {QStringLiteral("RW"), QStringLiteral("Name")};
    {
        RegistryIni store;
        for (const QString &section : sections) {
            for (const QString &name : names)
                store.WriteString(section, name, text);
        }
        store.Commit();
    }

    const QString own = OrganizationFolder() + QStringLiteral("/own.conf");
    {
        QSettings settings(own, QSettings::IniFormat);
        for (const QString &section : sections) {
            for (const QString &name : names)
                settings.setValue(section.isEmpty() ? name : section + u'/' + name, text);
        }
    }
    QFile ownFile(own);
    ASSERT_TRUE(ownFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(StoreFile(), ownFile.readAll());

    const std::unique_ptr<QSettings> disk = StoreOnDisk();
    EXPECT_EQ(disk->status(), QSettings::NoError);
    EXPECT_EQ(disk->allKeys().size(), static_cast<qsizetype>(std::size(sections) * std::size(names)));
    const RegistryIni reader;
    for (const QString &section : sections) {
        for (const QString &name : names) {
            const QVariant value = disk->value(section.isEmpty() ? name : section + u'/' + name);
            EXPECT_EQ(value.typeId(), QMetaType::QString) << section.toStdString() << "/" << name.toStdString();
            EXPECT_EQ(value.toString(), text) << section.toStdString() << "/" << name.toStdString();
            EXPECT_EQ(reader.ReadString(section, name, QStringLiteral("(none)")), text);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, StoredText, testing::Values(
    TextRow{"Plain", QStringLiteral("Klasse 5")},
    TextRow{"Empty", QString()},
    TextRow{"TrailingBlank", QStringLiteral("4+ ")},
    TextRow{"LeadingBlank", QStringLiteral(" 3")},
    TextRow{"OnlyBlanks", QStringLiteral("   ")},
    TextRow{"Comma", QStringLiteral("Klasse 7b, Mathe")},
    TextRow{"Quotes", QStringLiteral("\"Mathe\" und 'Bio'")},
    TextRow{"SemicolonAndEquals", QStringLiteral("a;b=c")},
    TextRow{"Umlauts", QStringLiteral("Übungsklasse Größe äöü ß")},
    TextRow{"Emoji", QStringLiteral("Klasse \U0001F600")},
    TextRow{"Backslashes", QStringLiteral("C:\\Noten\\7b\\")},
    TextRow{"StartsWithAt", QStringLiteral("@Variant(1)")},
    TextRow{"ControlsBeforeHexDigits", QStringLiteral("a\tb\nc\x01" "7f\r")},
    TextRow{"PrintSize", QStringLiteral("0,33")}),
    [](const testing::TestParamInfo<TextRow> &info) { return info.param.name; });

// QSettings tells a rewritten file by its size and its time in
// milliseconds. In memory a rewrite is quicker than the clock's step, so
// a new store of the old size may carry the old time.
TEST_F(StoreTest, ARewriteOfTheSameSizeIsReadAtOnce)
{
    const QTemporaryDir memory(QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/zensurex-XXXXXX")
                                                                          : QDir::tempPath() + "/zensurex-XXXXXX");
    ASSERT_TRUE(memory.isValid());
    UseConfigFolder(memory.path());
    for (int run = 0; run < 50; ++run) {
        const QString points = QString::number(10 + run % 2);
        RegistryIni store;
        store.WriteString(QString(), QStringLiteral("Punkte"), points);
        store.Commit();
        EXPECT_EQ(RegistryIni().ReadString(QString(), QStringLiteral("Punkte"), QString()), points) << run;
    }
}

} // namespace
} // namespace zensurex
