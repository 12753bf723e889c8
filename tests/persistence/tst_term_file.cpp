// Term overview files on disk: saved and opened again unchanged, a file
// that cannot be opened or written names the overview, and a linked test
// gives its grades.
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

// Each call builds an equal value, so a test can compare what it read with a fresh call instead of
// keeping the saved one. Filled and empty fields are mixed on purpose: the second category has
// only its name, and Ben has one empty and one "fehlt" entry, so the round trip has to keep gaps
// too.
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

// Returns an empty string when the action throws nothing, so a startsWith check on the result also
// fails if the expected error never came. Exceptions not derived from std::runtime_error pass
// through.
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
        // The returned text is compared below with the raw bytes on disk, line ends included, as
        // the file is opened without text translation.
        const std::string written = WriteTermFile(file, SmallOverview());
        QVERIFY(ReadTermFile(file) == SmallOverview());
        QFile saved(file);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll().toStdString(), written);
        QVERIFY2(!QFile::exists(file + ".lock"), "the lock stays behind");
    }

    // The reading and writing are the test files'; what is the overview's
    // own is its name in every message and its size limit.
    void messagesNameTheOverview()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath("Klasse.uebersicht");
        // The messages show the path with the platform's own separators, so the expected text has
        // to be converted as well.
        const QString shown = QDir::toNativeSeparators(file);
        QVERIFY(ErrorOf([&] { ReadTermFile(file); })
                    .startsWith(QStringLiteral("Die Übersicht „%1“ kann nicht geöffnet werden: ").arg(shown)));

        WriteTermFile(file, SmallOverview());
        // One byte over the limit. The start of the file is still the saved overview, so only its
        // size can be the reason.
        QVERIFY(QFile::resize(file, kLargestTermFile + 1));
        QCOMPARE(ErrorOf([&] { ReadTermFile(file); }),
                 QStringLiteral("Die Übersicht „%1“ kann nicht geöffnet werden: die Datei ist zu groß für eine "
                                "Übersicht.").arg(shown));

        // Puts a readable overview back over the oversized file; the check after the failed save
        // needs it.
        WriteTermFile(file, SmallOverview());
        // A folder with the lock's name is in the way of the lock file, which makes the save fail
        // without touching access rights.
        QVERIFY(QDir(folder.path()).mkdir("Klasse.uebersicht.lock"));
        // Tries to save an empty overview, so a file replaced in spite of the error would differ
        // from SmallOverview().
        QVERIFY(ErrorOf([&] { WriteTermFile(file, {}); })
                    .startsWith(QStringLiteral("Die Übersicht „%1“ konnte nicht gespeichert werden: ").arg(shown)));
        QVERIFY2(ReadTermFile(file) == SmallOverview(), "a failed save lost the file before");

        QFile test(folder.filePath("Probe.arbeit"));
        QVERIFY(test.open(QIODevice::WriteOnly) && test.write("Zensurex-Arbeit 1\n[Ende]\n") > 0);
        // Closing flushes the buffered text; ReadTermFile opens the file by name and might
        // otherwise find it empty.
        test.close();
        QVERIFY(ErrorOf([&] { ReadTermFile(test.fileName()); }).startsWith(QStringLiteral("Die Übersicht „")));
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
        // Names and grades are paired by position in the class list, and Ben's empty grade comes
        // back as "fehlt". The parentheses keep the commas in the braces from splitting the
        // macro's arguments.
        QVERIFY(grades.grades == (Grades{{"Anna", "2"}, {"Ben", "fehlt"}}));
        const QString gone = folder.filePath("Fort.arbeit");
        QVERIFY(ErrorOf([&] { ReadLinkedTest(gone); }).startsWith(QStringLiteral("Die Arbeit „")));
    }
};

QTEST_GUILESS_MAIN(TermFileTest)
#include "tst_term_file.moc"
