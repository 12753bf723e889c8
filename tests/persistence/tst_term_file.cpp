// Term overview files on disk: saved and opened again unchanged, a file
// that cannot be opened or written says why in the test files' words, and
// a linked test gives its grades.
// moc cannot read C++20's <concepts>, which the exact fractions bring in.
#ifndef Q_MOC_RUN
#include "term_file.h"
#include "test_file.h"
#endif

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace zensurex;

namespace {

TermOverview SmallOverview()
{
    TermOverview overview;
    overview.title = "Mathematik 7b, 1. Halbjahr";
    overview.categories.resize(2);
    overview.categories[0] = {"Schriftlich", Rational(2), 3, Rational::Of(5, 2)};
    overview.categories[1].name = "Sonstige Leistungen";
    overview.assessments = {{"1. Klassenarbeit", 0, Rational(1), "Probe.arbeit"}, {"Mündlich", 1, Rational(1), ""}};
    overview.students = {{"Anna", {"2", "1-"}, "2", {}}, {"Ben", {"", "fehlt"}, "", {}}};
    return overview;
}

QString ErrorOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const std::runtime_error &error) {
        return QString::fromStdString(error.what());
    }
    return {};
}

} // namespace

class TermFileTest : public QObject {
    Q_OBJECT

private slots:
    void savedOverviewOpensAsSaved()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath("Übersicht.uebersicht");
        const std::string written = WriteTermFile(file, SmallOverview());
        QVERIFY(ReadTermFile(file) == SmallOverview());
        QFile saved(file);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll().toStdString(), written);
        QVERIFY2(!QFile::exists(file + ".lock"), "the lock stays behind");
    }

    void unopenableFilesSayWhy_data()
    {
        QTest::addColumn<QByteArray>("content");   // none: no file at all
        QTest::addColumn<qint64>("size");          // grown to this size with zeros
        QTest::addColumn<QString>("reason");       // the message's end; empty: any reason
        QTest::newRow("missing") << QByteArray() << qint64(-1) << "";
        QTest::newRow("a test") << QByteArray("Zensurex-Arbeit 1\n") << qint64(-1) << "";
        QTest::newRow("foreign") << QByteArray("Name;Note\nAnna;2\n") << qint64(-1) << "";
        QTest::newRow("too large") << QByteArray("x") << kLargestTermFile + 1
                                   << "die Datei ist zu groß für eine Übersicht";
    }
    void unopenableFilesSayWhy()
    {
        QFETCH(QByteArray, content);
        QFETCH(qint64, size);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        const QString file = folder.filePath("Klasse.uebersicht");
        if (!content.isNull()) {
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(content);
            if (size >= 0)
                QVERIFY(out.resize(size));
        }
        const QString error = ErrorOf([&] { ReadTermFile(file); });
        const QString start =
            QStringLiteral("Die Übersicht „%1“ kann nicht geöffnet werden: ").arg(QDir::toNativeSeparators(file));
        QVERIFY2(error.startsWith(start) && error.size() > start.size() + 1, qPrintable(error));
        QVERIFY2(error.endsWith(reason + '.'), qPrintable(error));
    }

    // A file that cannot be written leaves the one there as it was.
    void failedSaveKeepsTheOldFile()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath("Klasse.uebersicht");
        WriteTermFile(file, SmallOverview());
        QVERIFY(QDir(folder.path()).mkdir("Klasse.uebersicht.lock"));
        const QString error = ErrorOf([&] { WriteTermFile(file, {}); });
        QVERIFY2(error.startsWith(QStringLiteral("Die Übersicht „%1“ konnte nicht gespeichert werden: ")
                                      .arg(QDir::toNativeSeparators(file))),
                 qPrintable(error));
        QVERIFY(ReadTermFile(file) == SmallOverview());
    }

    void linkedTestGivesItsGrades()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath("Probe.arbeit");
        TestDocument test;
        test.classList.title = "Probe";
        test.classList.students = {{"Anna", "12", {}}, {"Ben", "", {}}};
        test.grades = {"2", ""};
        WriteTestFile(file, test);
        const TestGrades grades = ReadLinkedTest(file);
        using Grades = std::vector<std::pair<std::string, std::string>>;
        QVERIFY(grades.grades == (Grades{{"Anna", "2"}, {"Ben", "fehlt"}}));
        const QString gone = folder.filePath("Fort.arbeit");
        QVERIFY(ErrorOf([&] { ReadLinkedTest(gone); }).startsWith(QStringLiteral("Die Arbeit „")));
    }
};

QTEST_GUILESS_MAIN(TermFileTest)
#include "tst_term_file.moc"
