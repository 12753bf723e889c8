#include "notenspiegel_store.h"
#include "store_fixture.h"

#include <gtest/gtest.h>

namespace zensurex {
namespace {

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

} // namespace
} // namespace zensurex
