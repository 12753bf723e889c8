/*
 * Tests the text form of a test document: what WriteTestDocument puts out, what ReadTestDocument
 * makes of it, and how it answers bytes that it cannot read. One sample document serves the first
 * two tests, once against the whole expected text and once through writing and reading. A text
 * with a higher version number then checks that unknown lines outlive reading and saving. The
 * parameterised cases at the end pair broken input with the expected problem, its line and its
 * wording.
 */
#include "test_document.h"

#include <gtest/gtest.h>

namespace zensurex {
namespace {

// The values hold what a line format loses easily: the trailing blank in "4 ", leading blanks in
// key rows and report lines, and a tab, a backslash and a line break inside the title and a name.
TestDocument SmallTest()
{
    TestDocument document;
    document.date = "2026-12-18";
    document.key.maxPoints = 20;
    document.key.distribution = 2;
    document.key.gradeAtHalf = "4 ";
    document.key.userTable = {{"1", "17,0", "20,0"}, {"2", "0,0", "16,5", "von Hand"}};
    document.keyRows = {{"1", "  17,0", "  20,0"}, {"2", "   0,0", "  16,5"}};
    document.report = {"", "  Eigene Notenkalkulation...", "", "  1      17,0 -   20,0"};
    // Never differs from what a missing line yields: the text without Hinweisregel further down is
    // saved with Drittel. A reader that dropped the line would therefore be noticed.
    document.noticeRule = NoticeRule::Never;
    document.classList.title = "Probe\t1\\2";
    // The last number is the task's column. It does not appear in the expected text, so reading
    // has to rebuild it from the order of the tasks.
    document.classList.tasks = {{"A1", ExactDecimal::OfDigits("12", "5"), 0}, {"A 2", ExactDecimal::OfDigits("7", ""), 1}};
    document.classList.students = {{"Anna", "18,5", {"12,5", "6"}}, {"Ben\nBerg", "", {"", ""}}};
    // Runs parallel to the students: the first grade is Anna's and becomes the third field of her
    // line, between her points and her cells. Ben's is empty, but its tab is still written.
    document.grades = {"1", ""};
    return document;
}

// The format a person reads and every later version opens: any change here
// is a change of the file format.
TEST(TestDocumentTest, WritesTheFormat)
{
    // Compares the whole text, so order, blank lines and defaults count too. Empty fields keep
    // their tabs: Ben's line has five fields and thus four tabs. The "|" before report lines keeps
    // their leading blanks and tells an empty report line from a separating one.
    EXPECT_EQ(WriteTestDocument(SmallTest()),
              "Zensurex-Arbeit 1\n"
              "Titel=Probe\\t1\\\\2\n"
              "Datum=2026-12-18\n"
              "Hinweisregel=nie\n"
              "\n[Schlüssel]\n"
              "RW=4 \nPunkte=20\nMuster=2\nNotentyp=0\nBonuspunkte_Value=10\nMindestpunkte_Value=10\n"
              "Zwischennoten=0\nPlusMinus=1\nEins_Plus=0\nSechs_Plus=0\nBonuspunkte=0\nMindestpunkte=0\n"
              "Prozentvorlage=0\nProzent_Runden=0\nProzente=\n"
              "\n[Eigene Tabelle]\n1\t17,0\t20,0\t\n2\t0,0\t16,5\tvon Hand\n"
              "\n[Notenschlüssel]\n1\t  17,0\t  20,0\t\n2\t   0,0\t  16,5\t\n"
              "\n[Bericht]\n|\n|  Eigene Notenkalkulation...\n|\n|  1      17,0 -   20,0\n"
              "\n[Aufgaben]\nA1\t12,5\nA 2\t7\n"
              "\n[Klasse]\nAnna\t18,5\t1\t12,5\t6\nBen\\nBerg\t\t\t\t\n"
              "\n[Ende]\n");
}

// Read back, the document is the one written, field by field.
TEST(TestDocumentTest, ReadsBackWhatItWrote)
{
    const TestDocument written = SmallTest();
    const auto read = ReadTestDocument(WriteTestDocument(written));
    // Must be an ASSERT: going on with a problem in the variant would make the std::get below
    // throw. The message is evaluated only on failure.
    ASSERT_TRUE(std::holds_alternative<TestDocument>(read)) << std::get<TestFileProblem>(read).what;
    const TestDocument &document = std::get<TestDocument>(read);
    EXPECT_EQ(document.key, written.key);
    EXPECT_EQ(document.keyRows, written.keyRows);
    EXPECT_EQ(document.report, written.report);
    EXPECT_EQ(document.noticeRule, written.noticeRule);
    EXPECT_EQ(document.date, written.date);
    EXPECT_EQ(document.classList.title, written.classList.title);
    EXPECT_EQ(document.classList.students, written.classList.students);
    EXPECT_EQ(document.grades, written.grades);
    // Stops here on a wrong count, since the checks below index into the tasks.
    ASSERT_EQ(document.classList.tasks.size(), 2u);
    EXPECT_EQ(document.classList.tasks[1].name, "A 2");
    EXPECT_EQ(document.classList.tasks[0].maximum, ExactDecimal::OfDigits("12", "5"));
    // The list's cells stand at their task's index, as the grading reads them.
    EXPECT_EQ(document.classList.tasks[1].column, 1u);
    // No line of the format's own may be taken for an unknown one, or the next save would write it
    // twice.
    EXPECT_TRUE(document.unknown.empty());
}

// What a newer version wrote and this one does not know stays where it
// stood; Windows line ends and a byte order mark are read as well.
TEST(TestDocumentTest, KeepsWhatItDoesNotKnow)
{
    const std::string newer = "\xEF\xBB\xBFZensurex-Arbeit 3\r\n"
                              "Titel=T\r\nFarbe=blau\r\n"
                              "[Schlüssel]\r\nPunkte=30\r\nSchrift=groß\r\n"
                              "[Fotos]\r\nAnna\tanna.png\r\n\r\n[Klasse]\r\nAnna\t3\t6\r\n"
                              "[Ende]\r\n";
    const auto read = ReadTestDocument(newer);
    ASSERT_TRUE(std::holds_alternative<TestDocument>(read)) << std::get<TestFileProblem>(read).what;
    const TestDocument &document = std::get<TestDocument>(read);
    EXPECT_EQ(document.version, 3);
    EXPECT_EQ(document.key.maxPoints, 30);
    // Each entry names the section its lines came from; the empty name stands for the lines before
    // the first section. The blank line after the photo row is not kept.
    EXPECT_EQ(document.unknown, (std::vector<KeptLines>{{"", {"Farbe=blau"}},
                                                          {"Schlüssel", {"Schrift=groß"}},
                                                          {"Fotos", {"Anna\tanna.png"}}}));
    const std::string saved = WriteTestDocument(document);
    // The higher version number survives saving and is not lowered to 1.
    EXPECT_TRUE(saved.starts_with("Zensurex-Arbeit 3\n")) << saved;
    // Unknown lines follow the known ones of their section. Hinweisregel was not in the input and
    // is written with its default.
    EXPECT_NE(saved.find("Hinweisregel=Drittel\nFarbe=blau\n\n[Schlüssel]\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("Prozente=\nSchrift=groß\n"), std::string::npos) << saved;
    // An unknown section is written directly before [Ende], although the input has it ahead of
    // [Klasse].
    EXPECT_NE(saved.find("\n[Fotos]\nAnna\tanna.png\n\n[Ende]\n"), std::string::npos) << saved;
    // Saving settles after one round: reading the saved text and writing it again changes no byte.
    EXPECT_EQ(WriteTestDocument(std::get<TestDocument>(ReadTestDocument(saved))), saved);
}

// The problem holds a line number counted from 1, or 0 where it concerns the file as a whole, and
// the message. The name becomes part of the test's name, so it may hold only letters and digits
// and must be unique.
struct ProblemCase {
    const char *name;
    std::string bytes;
    TestFileProblem problem;
};

class TestFileProblemTest : public testing::TestWithParam<ProblemCase> {};

TEST_P(TestFileProblemTest, SaysWhatIsWrongAndWhere)
{
    const auto read = ReadTestDocument(GetParam().bytes);
    ASSERT_TRUE(std::holds_alternative<TestFileProblem>(read));
    EXPECT_EQ(std::get<TestFileProblem>(read), GetParam().problem);
}

const std::string kHead = "Zensurex-Arbeit 1\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, TestFileProblemTest,
    testing::Values(
        ProblemCase{"Empty", "", {0, "die Datei ist leer"}},
        ProblemCase{"Blank", " \r\n\n", {0, "die Datei ist leer"}},
        ProblemCase{"Foreign", "Name;Punkte\nAnna;12\n", {1, "keine Arbeit von Zensurex"}},
        ProblemCase{"NoVersion", "Zensurex-Arbeit \n[Ende]\n", {1, "keine Arbeit von Zensurex"}},
        ProblemCase{"SignedVersion", "Zensurex-Arbeit +1\n[Ende]\n", {1, "keine Arbeit von Zensurex"}},
        ProblemCase{"NotUtf8", kHead + "Titel=Pr\xFC" "fung\n[Ende]\n", {0, "kein UTF-8-Text"}},
        ProblemCase{"CutOff", kHead + "[Klasse]\nAnna\t3\t6\n", {0, "die Datei ist unvollständig, ihr Ende „[Ende]“ fehlt"}},
        ProblemCase{"AfterTheEnd", kHead + "[Ende]\n\nAnna\n", {4, "nach „[Ende]“ steht noch etwas"}},
        ProblemCase{"NoValue", kHead + "Titel\n[Ende]\n", {2, "„Name=Wert“ erwartet"}},
        ProblemCase{"BadEscape", kHead + "Titel=a\\x\n[Ende]\n", {2, "ein „\\“ steht vor keinem der Zeichen \\, t, n oder r"}},
        ProblemCase{"ShortKeyRow", kHead + "[Notenschlüssel]\n1\t0\t20\n[Ende]\n", {3, "4 Felder erwartet, 3 gefunden"}},
        ProblemCase{"UnmarkedReportLine", kHead + "[Bericht]\n  1  17,0 - 20,0\n[Ende]\n",
                    {3, "eine Zeile des Berichts beginnt nicht mit „|“ oder enthält ein falsches „\\“"}},
        ProblemCase{"BadMaximum", kHead + "[Aufgaben]\nA1\t-3\n[Ende]\n", {3, "die Höchstpunktzahl „-3“ ist nicht lesbar"}},
        ProblemCase{"CellsWithoutTask", kHead + "[Klasse]\nAnna\t3\t6\t2\n[Ende]\n", {3, "3 Felder erwartet, 4 gefunden"}},
        ProblemCase{"CellMissing", kHead + "[Aufgaben]\nA1\t5\n[Klasse]\nAnna\t3\t6\n[Ende]\n",
                    {5, "4 Felder erwartet, 3 gefunden"}}),
    [](const testing::TestParamInfo<ProblemCase> &info) { return info.param.name; });

} // namespace
} // namespace zensurex
