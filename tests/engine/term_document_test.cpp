/*
 * Checks the text format in which a term overview is stored, in both directions. A small overview
 * is written and compared byte for byte, then read back and compared as a whole. Text with unknown
 * lines has to survive reading and writing, and faulty text has to give a message with the number
 * of its line. Reading returns either an overview or a problem, so each test settles which one it
 * holds before using it. The last test takes a graded test's names and grades in the form an
 * overview can use.
 */
#include "term_document.h"

#include <gtest/gtest.h>

namespace zensurex {
namespace {

// Each value is there for one detail of the format: the tab in the title and the backslash in a
// name need escaping, 3/5 has to stay a fraction, and the missing count, file and marks have to
// leave empty fields.
TermOverview SmallOverview()
{
    TermOverview overview;
    overview.title = "Mathematik 7b\t1. Halbjahr";
    overview.scale = TermScale::GradesWithTendencies;
    overview.tendency = TendencyWorth::Third;
    // Differs from the 41 to 59 that an overview gets when its file has no band, so a band that is
    // not written would be noticed.
    overview.bandFrom = 40;
    overview.bandTo = 60;
    overview.categories = {{"Schriftlich", Rational(1), 2, Rational(2)},
                           {"Sonstige Leistungen", Rational::Of(3, 5), std::nullopt, Rational(1)}};
    // The second value is an index from 0 into the categories; the file counts from 1, so 0 and 1
    // are written as 1 and 2.
    overview.assessments = {{"1. KA", 0, Rational(1), "ka1.arbeit"}, {"Mündlich", 1, Rational::Of(1, 2), ""}};
    // The file splits a student in two: name, decided grade and aliases go under Schüler, the
    // marks under Noten, joined by the student's number from 1.
    overview.students = {{"Müller, Jürgen", {"2-", "fehlt"}, "2", {"Müller, J.", "J. Müller"}},
                         {"Ben\\Berg", {"", ""}, "", {}}};
    return overview;
}

// The format a person reads and every later version opens: any change here
// is a change of the file format.
TEST(TermDocumentTest, WritesTheFormat)
{
    EXPECT_EQ(WriteTermDocument(SmallOverview()),
              "Zensurex-Übersicht 1\n"
              "Titel=Mathematik 7b\\t1. Halbjahr\n"
              "Skala=Noten mit Tendenzen\nTendenz=1/3\nBand=40-60\n"
              "\n[Kategorien]\nSchriftlich\t1\t2\t2\nSonstige Leistungen\t3/5\t\t1\n"
              "\n[Leistungen]\n1. KA\t1\t1\tka1.arbeit\nMündlich\t2\t1/2\t\n"
              "\n[Schüler]\nMüller, Jürgen\t2\tMüller, J.\tJ. Müller\nBen\\\\Berg\t\n"
              "\n[Noten]\n1\t2-\tfehlt\n2\t\t\n"
              "\n[Ende]\n");
}

TEST(TermDocumentTest, ReadsBackWhatItWrote)
{
    // A copy, because the elements of the braced list are const and the scale is changed below.
    // The default overview shows that empty sections survive too.
    for (TermOverview written : {SmallOverview(), TermOverview{}}) {
        written.scale = TermScale::Points;
        const auto read = ReadTermDocument(WriteTermDocument(written));
        // The streamed part is evaluated only when the assertion fails, so std::get does not throw
        // on a good result.
        ASSERT_TRUE(std::holds_alternative<TermOverview>(read)) << std::get<TestFileProblem>(read).what;
        EXPECT_EQ(std::get<TermOverview>(read), written);
    }
}

// What a newer version wrote and this one does not know is written back;
// its CRs and byte order mark are read as the test file's are.
TEST(TermDocumentTest, KeepsWhatANewerVersionWrote)
{
    // A hex escape takes in every hex digit after it; the Z ends the last one here, while a letter
    // from A to F would become part of it.
    const auto read = ReadTermDocument("\xEF\xBB\xBFZensurex-Übersicht 2\r\nTitel=T\r\nFarbe=blau\r\n"
                                       "[Kategorien]\r\nS\t1\t\t1\r\n[Fotos]\r\nAnna\tanna.png\r\n"
                                       "[Leistungen]\r\nKA\t1\t1\t\r\n[Schüler]\r\nAnna\t\r\n[Noten]\r\n1\t3\r\n[Ende]\r\n");
    ASSERT_TRUE(std::holds_alternative<TermOverview>(read)) << std::get<TestFileProblem>(read).what;
    const TermOverview &overview = std::get<TermOverview>(read);
    EXPECT_EQ(overview.title, "T");
    EXPECT_EQ(overview.students.at(0).marks, std::vector<std::string>{"3"});
    // Lines before the first section are kept under an empty section name.
    EXPECT_EQ(overview.unknown, (std::vector<KeptLines>{{"", {"Farbe=blau"}}, {"Fotos", {"Anna\tanna.png"}}}));
    const std::string saved = WriteTermDocument(overview);
    EXPECT_TRUE(saved.starts_with("Zensurex-Übersicht 2\nTitel=T\n")) << saved;
    // The unknown line comes after the known ones of the head, and the band that the text lacked
    // is written with its default.
    EXPECT_NE(saved.find("Band=41-59\nFarbe=blau\n\n[Kategorien]\n"), std::string::npos) << saved;
    // An unknown section loses its place between the known ones and moves to just before the end
    // mark.
    EXPECT_TRUE(saved.ends_with("\n[Fotos]\nAnna\tanna.png\n\n[Ende]\n")) << saved;
}

struct ProblemCase {
    const char *name;
    std::string bytes;
    TestFileProblem problem;
};

class TermFileProblemTest : public testing::TestWithParam<ProblemCase> {};

TEST_P(TermFileProblemTest, SaysWhatIsWrongAndWhere)
{
    const auto read = ReadTermDocument(GetParam().bytes);
    ASSERT_TRUE(std::holds_alternative<TestFileProblem>(read));
    EXPECT_EQ(std::get<TestFileProblem>(read), GetParam().problem);
}

const std::string kHead = "Zensurex-Übersicht 1\n";
const std::string kOneColumn = kHead + "[Kategorien]\nS\t1\t\t1\n[Leistungen]\nKA\t1\t1\t\n[Schüler]\nAnna\t\n";

// A weight is a whole number or a fraction that is not negative, has no zero denominator and fits
// the number type; twenty nines do not. A category number of 0 cannot be read at all, while 1
// without any category is readable but points nowhere, hence the two messages. With one assessment
// a line of marks has two fields, the student's number and one mark, so a third is too many.
INSTANTIATE_TEST_SUITE_P(
    Cases, TermFileProblemTest,
    testing::Values(
        ProblemCase{"Empty", "", {0, "die Datei ist leer"}},
        ProblemCase{"ATest", "Zensurex-Arbeit 1\n[Ende]\n", {1, "keine Übersicht von Zensurex"}},
        ProblemCase{"CutOff", kHead + "Titel=T\n", {0, "die Datei ist unvollständig, ihr Ende „[Ende]“ fehlt"}},
        ProblemCase{"Scale", kHead + "Skala=Prozent\n[Ende]\n", {2, "die Skala „Prozent“ ist unbekannt"}},
        ProblemCase{"Tendency", kHead + "Tendenz=0,33\n[Ende]\n", {2, "der Wert „0,33“ für + und − ist unbekannt"}},
        ProblemCase{"Band", kHead + "Band=59-41\n[Ende]\n", {2, "der Bereich „59-41“ ist keiner von 0 bis 99 wie „41-59“"}},
        ProblemCase{"BandPast99", kHead + "Band=41-100\n[Ende]\n",
                    {2, "der Bereich „41-100“ ist keiner von 0 bis 99 wie „41-59“"}},
        ProblemCase{"NegativeWeight", kHead + "[Kategorien]\nS\t-1\t\t1\n[Ende]\n", {3, "das Gewicht „-1“ ist nicht lesbar"}},
        ProblemCase{"ZeroDenominator", kHead + "[Kategorien]\nS\t1\t\t1/0\n[Ende]\n", {3, "das Gewicht „1/0“ ist nicht lesbar"}},
        ProblemCase{"Percent", kHead + "[Leistungen]\nKA\t1\t40 %\t\n[Ende]\n", {3, "das Gewicht „40 %“ ist nicht lesbar"}},
        ProblemCase{"HugeWeight", kHead + "[Kategorien]\nS\t99999999999999999999\t\t1\n[Ende]\n",
                    {3, "das Gewicht „99999999999999999999“ ist nicht lesbar"}},
        ProblemCase{"Count", kHead + "[Kategorien]\nS\t1\tzwei\t1\n[Ende]\n", {3, "die Anzahl „zwei“ ist nicht lesbar"}},
        ProblemCase{"CategoryZero", kHead + "[Leistungen]\nKA\t0\t1\t\n[Ende]\n", {3, "die Kategorie „0“ ist nicht lesbar"}},
        ProblemCase{"NoSuchCategory", kHead + "[Leistungen]\nKA\t1\t1\t\n[Ende]\n", {3, "die Kategorie 1 gibt es nicht"}},
        ProblemCase{"StudentFields", kHead + "[Schüler]\nAnna\n[Ende]\n", {3, "2 oder mehr Felder erwartet, 1 gefunden"}},
        ProblemCase{"MarksMissing", kOneColumn + "[Ende]\n", {0, "die Noten des 1. Schülers fehlen"}},
        ProblemCase{"MarksOutOfOrder", kOneColumn + "[Noten]\n2\t3\n[Ende]\n", {9, "die Noten des 1. Schülers erwartet"}},
        ProblemCase{"MarksOfNoStudent", kOneColumn + "[Noten]\n1\t3\n2\t4\n[Ende]\n", {10, "die Noten des 2. Schülers erwartet"}},
        ProblemCase{"MarkTooMany", kOneColumn + "[Noten]\n1\t3\t4\n[Ende]\n", {9, "2 Felder erwartet, 3 gefunden"}}),
    [](const testing::TestParamInfo<ProblemCase> &info) { return info.param.name; });

// A test's graded students with their grades as shown: empty rows and rows
// without a name left out, a name without points absent.
TEST(GradesOfTestTest, TakesTheGradesAsShown)
{
    TestDocument test;
    // Students and grades belong together by position, so both lists need seven entries, including
    // the rows that are left out.
    test.classList.students = {{" Anna ", "18", {}}, {"Ben", "", {}}, {"", "", {}}, {"Cem", "7", {}},
                               {"Dora", "x", {}},    {"", "12", {}}, {"Emil", "", {}}};
    test.grades = {"2-", "fehlt", "", "5 (Lücke)", "nicht lesbar", "3", ""};
    const TestGrades grades = GradesOfTest(test);
    // Names lose their outer blanks and "5 (Lücke)" is cut to its grade. Emil has a name but an
    // empty grade and becomes "fehlt", whereas "nicht lesbar" is handed on unchanged.
    EXPECT_EQ(grades.grades, (std::vector<std::pair<std::string, std::string>>{
                                 {"Anna", "2-"}, {"Ben", "fehlt"}, {"Cem", "5"}, {"Dora", "nicht lesbar"}, {"Emil", "fehlt"}}));
}

} // namespace
} // namespace zensurex
