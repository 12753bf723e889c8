// Test files on disk and the copies that survive a crash: what a teacher
// gets when a file is missing, damaged or too large, and the copy of a
// program that died offered to the next one, and only to one.
#include "recovery_copy.h"
#include "test_file.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>

using namespace zensurex;

namespace {

const QString kLeaveCopy = QStringLiteral("--leave-a-copy");

TestDocument SmallTest()
{
    TestDocument test;
    test.classList.title = "Probe";
    test.classList.students = {{"Anna", "12", {}}};
    test.grades = {"2"};
    return test;
}

QString ErrorOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const TestFileError &error) {
        return QString::fromStdString(error.what());
    }
    return {};
}

} // namespace

class TestFileTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void cleanup() { QDir(RecoveryFolder()).removeRecursively(); }

    void savedTestOpensAsSaved()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath("Probe.arbeit");
        WriteTestFile(file, SmallTest());
        const TestDocument read = ReadTestFile(file);
        QCOMPARE(read.classList.title, "Probe");
        QCOMPARE(read.grades, std::vector<std::string>{"2"});
        QVERIFY2(!QFile::exists(file + ".lock"), "the lock stays behind");
    }

    void unopenableFilesSayWhy_data()
    {
        QTest::addColumn<QByteArray>("content");   // none: no file at all
        QTest::addColumn<qint64>("size");          // grown to this size with zeros
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << QByteArray() << qint64(-1) << "";
        QTest::newRow("empty") << QByteArray("") << qint64(0) << "die Datei ist leer";
        QTest::newRow("foreign") << QByteArray("Name;Punkte\nAnna;12\n") << qint64(-1)
                                 << "Zeile 1: keine Arbeit von Zensurex";
        QTest::newRow("cut off") << QByteArray("Zensurex-Arbeit 1\nTitel=Pro") << qint64(-1)
                                 << "die Datei ist unvollständig, ihr Ende „[Ende]“ fehlt";
        QTest::newRow("too large") << QByteArray("Zensurex-Arbeit 1\n") << kLargestTestFile + 1
                                   << "die Datei ist zu groß für eine Arbeit";
    }
    void unopenableFilesSayWhy()
    {
        QFETCH(QByteArray, content);
        QFETCH(qint64, size);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        const QString file = folder.filePath("Probe.arbeit");
        if (!content.isNull()) {
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(content);
            if (size >= 0)
                QVERIFY(out.resize(size));
        }
        const QString error = ErrorOf([&] { ReadTestFile(file); });
        QVERIFY2(error.startsWith(QStringLiteral("Die Arbeit „%1“ kann nicht geöffnet werden: ")
                                      .arg(QDir::toNativeSeparators(file))),
                 qPrintable(error));
        QVERIFY2(error.endsWith(reason + '.'), qPrintable(error));
    }

    // A file that cannot be written leaves the one there as it was.
    void failedSaveKeepsTheOldFile()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath("Probe.arbeit");
        WriteTestFile(file, SmallTest());
        QVERIFY(QDir(folder.path()).mkdir("Probe.arbeit.lock"));
        const QString error = ErrorOf([&] { WriteTestFile(file, {}); });
        QVERIFY2(error.startsWith(QStringLiteral("Die Arbeit „%1“ konnte nicht gespeichert werden: ")
                                      .arg(QDir::toNativeSeparators(file))),
                 qPrintable(error));
        QCOMPARE(ReadTestFile(file).classList.title, "Probe");
    }

    // The copy of a program that died is offered with its test and file
    // name, to one program at a time; a running program's copy is not.
    void copyOfADeadProgramIsOffered()
    {
        RecoveryCopy own;
        QVERIFY(own.write("eigene", "/tmp/eigene.arbeit"));
        QCOMPARE(QProcess::execute(QCoreApplication::applicationFilePath(), {kLeaveCopy}), 0);

        std::vector<LeftCopy> left = FindLeftCopies();
        QCOMPARE(left.size(), std::size_t(1));
        QCOMPARE(left[0].test, QByteArray("Zensurex-Arbeit 1\nverlassen"));
        QCOMPARE(left[0].fileName, QString::fromUtf8("/tmp/Prüfung.arbeit"));
        QVERIFY2(FindLeftCopies().empty(), "offered twice while the first holds it");
#ifndef Q_OS_WIN
        QCOMPARE(QFileInfo(left[0].copyFile).permissions() & 0x0077, QFile::Permissions());
        QCOMPARE(QFileInfo(RecoveryFolder()).permissions() & 0x0077, QFile::Permissions());
#endif
        DiscardCopy(left[0]);
        left.clear();
        QVERIFY(FindLeftCopies().empty());

        own.remove();
        QCOMPARE(QDir(RecoveryFolder()).entryList(QDir::Files), QStringList());
    }
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 2 && app.arguments().at(1) == kLeaveCopy) {
        QStandardPaths::setTestModeEnabled(true);
        auto *copy = new RecoveryCopy;
        // Ends as a crash would: nothing cleaned up.
        std::_Exit(copy->write("Zensurex-Arbeit 1\nverlassen", QString::fromUtf8("/tmp/Prüfung.arbeit")) ? 0 : 1);
    }
    TestFileTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_test_file.moc"
