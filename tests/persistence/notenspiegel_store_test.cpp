/*
 * Checks what SaveNotenspiegelPlace puts into the store file and what LoadNotenspiegelPlace makes
 * of it. The parameterised suites write a whole file by hand, load it and compare one field of the
 * place, so damaged or missing texts are covered as well as good ones. The other tests save a
 * place and load it anew, or compare the bytes of the file, since a save must not disturb lines
 * that did not change.
 */
#include "notenspiegel_store.h"
#include "store_fixture.h"

#include <gtest/gtest.h>

namespace zensurex {
namespace {

// The name becomes part of the test's name, so it must be unique within the suite and hold only
// letters, digits and underscores.
struct NoticeRuleCase {
    const char *name;
    const char *storeFile;
    NoticeRule rule;
};

class StoredNoticeRule : public StoreTest, public ::testing::WithParamInterface<NoticeRuleCase> {};

TEST_P(StoredNoticeRule, IsReadOrGivesTheDefault)
{
    WriteStoreFile(GetParam().storeFile);
    EXPECT_EQ(LoadNotenspiegelPlace().noticeRule, GetParam().rule);
}

// Only the four exact words choose a rule, and other texts give MoreThanThird. QSettings reads the
// unquoted comma in "nie,Haelfte" as a list and @ByteArray(nie) as bytes, so neither counts as a
// text although "nie" stands in it. "2" must not be taken as an index into the enum.
INSTANTIATE_TEST_SUITE_P(
    Texts, StoredNoticeRule,
    ::testing::Values(
        NoticeRuleCase{"third", "[Notenspiegel]\nHinweisregel=Drittel\n", NoticeRule::MoreThanThird},
        NoticeRuleCase{"thirty_percent", "[Notenspiegel]\nHinweisregel=30Prozent\n",
                       NoticeRule::MoreThanThirtyPercent},
        NoticeRuleCase{"half", "[Notenspiegel]\nHinweisregel=Haelfte\n", NoticeRule::MoreThanHalf},
        NoticeRuleCase{"never", "[Notenspiegel]\nHinweisregel=nie\n", NoticeRule::Never},
        NoticeRuleCase{"missing", "[Notenspiegel]\nBreite=800\n", NoticeRule::MoreThanThird},
        NoticeRuleCase{"unknown", "[Notenspiegel]\nHinweisregel=Viertel\n", NoticeRule::MoreThanThird},
        NoticeRuleCase{"empty", "[Notenspiegel]\nHinweisregel=\n", NoticeRule::MoreThanThird},
        NoticeRuleCase{"index_not_text", "[Notenspiegel]\nHinweisregel=2\n", NoticeRule::MoreThanThird},
        NoticeRuleCase{"a_list_not_a_text", "[Notenspiegel]\nHinweisregel=nie,Haelfte\n",
                       NoticeRule::MoreThanThird},
        NoticeRuleCase{"bytes_not_a_text", "[Notenspiegel]\nHinweisregel=@ByteArray(nie)\n",
                       NoticeRule::MoreThanThird},
        NoticeRuleCase{"in_another_section", "[General]\nHinweisregel=nie\n", NoticeRule::MoreThanThird}),
    [](const auto &info) { return std::string(info.param.name); });

class NoticeRuleRoundTrip : public StoreTest, public ::testing::WithParamInterface<NoticeRule> {};

// The word written for a rule and the word looked for on loading must agree. A new rule needs its
// value in the list below, or a mismatch in its word stays unnoticed.
TEST_P(NoticeRuleRoundTrip, SavedRuleIsReadBack)
{
    NotenspiegelPlace place;
    place.noticeRule = GetParam();
    SaveNotenspiegelPlace(place);
    EXPECT_EQ(LoadNotenspiegelPlace().noticeRule, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Rules, NoticeRuleRoundTrip,
                         ::testing::Values(NoticeRule::MoreThanThird, NoticeRule::MoreThanThirtyPercent,
                                           NoticeRule::MoreThanHalf, NoticeRule::Never));

// An entry needs a digest in this form, 40 lower-case hex digits. This one contains letters, so
// its upper-case variant below really is a different text.
const QString DigestA = QStringLiteral("da39a3ee5e6b4b0d3255bfef95601890afd80709");
const QString DigestB = QStringLiteral("0123456789abcdef0123456789abcdef01234567");

// The numbers are stored one higher than in the struct, which leaves 0 free for a missing value:
// {true, 1, 0, 7} becomes ":2:1:8", and {true, 0, std::nullopt, 2} becomes ":1:0:3".
const QList<RememberedColumns> TwoChoices{{DigestA, {true, 1, 0, 7}}, {DigestB, {true, 0, std::nullopt, 2}}};
// Built from the digests at start-up, so it must stay below them: objects at this level are
// initialised from top to bottom. It ends in a newline so that it can be inserted into a file as a
// whole line.
const QByteArray TwoChoicesText = "Spalten=" + DigestA.toLatin1() + ":2:1:8 " + DigestB.toLatin1() + ":1:0:3\n";

// The text is a QByteArray, not a const char * as in the other cases, because the rows join it
// from the digests at run time.
struct ColumnsCase {
    const char *name;
    QByteArray storeFile;
    QList<RememberedColumns> remembered;
};

class StoredColumns : public StoreTest, public ::testing::WithParamInterface<ColumnsCase> {};

TEST_P(StoredColumns, AreReadOrLeftOut)
{
    WriteStoreFile(GetParam().storeFile);
    EXPECT_EQ(LoadNotenspiegelPlace().rememberedColumns, GetParam().remembered);
}

// One bad entry must not cost the good ones. In the damaged row just the last entry survives;
// before it stand a word without numbers, a first number of 0, a negative number, one number too
// few, one too many, an upper-case digest, one of 39 digits, a letter for a number and a number
// beyond 32 bits. A value that is a list or bytes is dropped whole, even where it begins with a
// good entry.
INSTANTIATE_TEST_SUITE_P(
    Texts, StoredColumns,
    ::testing::Values(
        ColumnsCase{"two_choices", "[Notenspiegel]\n" + TwoChoicesText, TwoChoices},
        ColumnsCase{"damaged_entries_left_out",
                    "[Notenspiegel]\nSpalten=kaputt " + DigestA.toLatin1() + ":0:0:3 " + DigestA.toLatin1()
                        + ":1:-1:3 " + DigestA.toLatin1() + ":1:0 " + DigestA.toLatin1() + ":1:0:3:4 "
                        + DigestA.toUpper().toLatin1() + ":1:0:3 " + DigestA.left(39).toLatin1() + ":1:0:3 "
                        + DigestA.toLatin1() + ":x:0:3 " + DigestA.toLatin1() + ":1:0:99999999999 "
                        + DigestB.toLatin1() + ":1:0:3\n",
                    {{DigestB, {true, 0, std::nullopt, 2}}}},
        ColumnsCase{"missing", "[Notenspiegel]\nHinweisregel=nie\n", {}},
        ColumnsCase{"empty", "[Notenspiegel]\nSpalten=\n", {}},
        ColumnsCase{"a_list_not_a_text", "[Notenspiegel]\nSpalten=" + DigestA.toLatin1() + ":2:1:8,x\n", {}},
        ColumnsCase{"bytes_not_a_text", "[Notenspiegel]\nSpalten=@ByteArray(" + DigestA.toLatin1() + ":2:1:8)\n",
                    {}}),
    [](const auto &info) { return std::string(info.param.name); });

class ColumnChoiceStore : public StoreTest {};

TEST_F(ColumnChoiceStore, ChoicesAreReadBackInTheirOrder)
{
    NotenspiegelPlace place;
    place.rememberedColumns = TwoChoices;
    SaveNotenspiegelPlace(place);
    // The newline in front makes sure that the key starts its line and is not the tail of a longer
    // one.
    EXPECT_TRUE(StoreFile().contains("\n" + TwoChoicesText)) << StoreFile().constData();
    EXPECT_EQ(LoadNotenspiegelPlace().rememberedColumns, TwoChoices);
}

TEST_F(ColumnChoiceStore, ChoicesAddOneLineAndChangeNothingElse)
{
    // The keys stand in the alphabetical order in which they are written, so an unchanged place
    // can give back the same bytes. No title and no slip options are in the file, so the first
    // save also shows that these add no lines of their own.
    const QByteArray before = "[General]\nMaxPunkte=60\n\n[Notenspiegel]\nBreite=800\nHinweisregel=nie\nHoehe=600\n"
                              "Links=10\nListenOrdner=/home/lehrer/Klassen\nOben=20\nPdfOrdner=/home/lehrer/PDF\n\n"
                              "[item1]\nName=Englisch\n";
    WriteStoreFile(before);
    NotenspiegelPlace place = LoadNotenspiegelPlace();
    SaveNotenspiegelPlace(place);
    EXPECT_EQ(StoreFile(), before);

    place.rememberedColumns = TwoChoices;
    SaveNotenspiegelPlace(place);
    QByteArray after = before;
    // "Spalten" sorts after "PdfOrdner", so its line closes the section. The index found is that
    // of the empty line before [item1], which therefore stays between the sections.
    after.insert(after.indexOf("\n[item1]"), TwoChoicesText);
    EXPECT_EQ(StoreFile(), after);
}

struct TitleCase {
    const char *name;
    const char *storeFile;
    QString title;
};

class StoredTitle : public StoreTest, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(StoredTitle, IsReadOrEmpty)
{
    WriteStoreFile(GetParam().storeFile);
    EXPECT_EQ(LoadNotenspiegelPlace().title, GetParam().title);
}

// QString() equals any empty text, so these rows do not tell a null title from an empty one.
INSTANTIATE_TEST_SUITE_P(
    Titles, StoredTitle,
    ::testing::Values(TitleCase{"missing", "[Notenspiegel]\nHinweisregel=nie\n", QString()},
                      TitleCase{"plain", "[Notenspiegel]\nTitel=Test 7b\n", QStringLiteral("Test 7b")},
                      TitleCase{"in_another_section", "[General]\nTitel=Test 7b\n", QString()}),
    [](const auto &info) { return std::string(info.param.name); });

class TitleStore : public StoreTest {};

// Written once typed, and again when emptied; a store without one stays as it was.
TEST_F(TitleStore, WrittenOnlyOnceTyped)
{
    const QByteArray before = "[Notenspiegel]\nHinweisregel=nie\nListenOrdner=\nPdfOrdner=\n";
    WriteStoreFile(before);
    NotenspiegelPlace place = LoadNotenspiegelPlace();
    SaveNotenspiegelPlace(place);
    EXPECT_EQ(StoreFile(), before);

    // The semicolon and the commas need quoting in the file: unquoted, QSettings would end the
    // value at the first or split it at the others.
    place.title = QStringLiteral("2. Klassenarbeit; Mathematik 7b, 12.03.");
    SaveNotenspiegelPlace(place);
    EXPECT_EQ(LoadNotenspiegelPlace().title, place.title);

    place.title.clear();
    SaveNotenspiegelPlace(place);
    // An emptied title has to be written as an empty text. Were it skipped like one never typed,
    // the old title would stay in the file and come back on the next load.
    EXPECT_TRUE(StoreFile().contains("\nTitel=\n")) << StoreFile().constData();
    EXPECT_EQ(LoadNotenspiegelPlace().title, QString());
}

struct SlipOptionsCase {
    const char *name;
    const char *storeFile;
    SlipOptions options;
};

class StoredSlipOptions : public StoreTest, public ::testing::WithParamInterface<SlipOptionsCase> {};

TEST_P(StoredSlipOptions, AreReadOrGiveTheDefaults)
{
    WriteStoreFile(GetParam().storeFile);
    EXPECT_EQ(LoadNotenspiegelPlace().slipOptions, GetParam().options);
}

// The values are given by position, with the slips per page first and the percent tick as the
// second of the four flags. Reordering the fields would still compile but change the meaning of
// each row that uses them.
const SlipOptions AllChosen{SlipsPerPage::Four, true, true, true, true};

// A missing key falls back on its own: the percent row sets two keys and expects the other ticks
// off. Two per page is the default, as the row with "2" and a tick of 0 equals SlipOptions{}.
// Numbers without a layout, such as 3 and 0, give that default too.
INSTANTIATE_TEST_SUITE_P(
    Texts, StoredSlipOptions,
    ::testing::Values(
        SlipOptionsCase{"missing", "[Notenspiegel]\nHinweisregel=nie\n", SlipOptions{}},
        SlipOptionsCase{"all_chosen",
                        "[Notenspiegel]\nRueckmeldungenBemerkung=1\nRueckmeldungenKlasse=1\nRueckmeldungenProSeite=4\n"
                        "RueckmeldungenProzent=1\nRueckmeldungenUnterschrift=1\n",
                        AllChosen},
        SlipOptionsCase{"one_per_page_percent_only", "[Notenspiegel]\nRueckmeldungenProSeite=1\nRueckmeldungenProzent=1\n",
                        SlipOptions{SlipsPerPage::One, false, true, false, false}},
        SlipOptionsCase{"ticks_written_as_zero", "[Notenspiegel]\nRueckmeldungenBemerkung=0\nRueckmeldungenProSeite=2\n",
                        SlipOptions{}},
        SlipOptionsCase{"garbage",
                        "[Notenspiegel]\nRueckmeldungenBemerkung=ja\nRueckmeldungenKlasse=\nRueckmeldungenProSeite=3\n"
                        "RueckmeldungenProzent=@ByteArray(1)\nRueckmeldungenUnterschrift=1,1\n",
                        SlipOptions{}},
        SlipOptionsCase{"per_page_not_a_number", "[Notenspiegel]\nRueckmeldungenProSeite=vier\n", SlipOptions{}},
        SlipOptionsCase{"per_page_zero", "[Notenspiegel]\nRueckmeldungenProSeite=0\n", SlipOptions{}},
        SlipOptionsCase{"in_another_section", "[General]\nRueckmeldungenProSeite=4\nRueckmeldungenKlasse=1\n",
                        SlipOptions{}}),
    [](const auto &info) { return std::string(info.param.name); });

class SlipOptionsStore : public StoreTest {};

// Written once chosen, each choice on its own; back to the defaults, they read as such.
TEST_F(SlipOptionsStore, ChosenOptionsAreReadBack)
{
    NotenspiegelPlace place;
    place.slipOptions = AllChosen;
    SaveNotenspiegelPlace(place);
    EXPECT_EQ(LoadNotenspiegelPlace().slipOptions, AllChosen);

    // Ticks that were on are now off, so the save must replace the earlier "1" texts instead of
    // leaving out what equals the default.
    place.slipOptions = SlipOptions{SlipsPerPage::Two, false, true, false, true};
    SaveNotenspiegelPlace(place);
    EXPECT_EQ(LoadNotenspiegelPlace().slipOptions, place.slipOptions);

    // The same holds for a full return to the defaults: skipped keys would leave the last choice
    // in the file.
    place.slipOptions = SlipOptions{};
    SaveNotenspiegelPlace(place);
    EXPECT_EQ(LoadNotenspiegelPlace().slipOptions, SlipOptions{});
}

} // namespace
} // namespace zensurex
