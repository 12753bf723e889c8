#include "notenspiegel_store.h"

#include "registry_ini.h"

#include <iterator>

namespace zensurex {

namespace {

const QString kSection = QStringLiteral("Notenspiegel");
const QString kNoticeRule = QStringLiteral("Hinweisregel");

// The stored text of each rule, in the enum's order.
const QString kNoticeRuleTexts[] = {QStringLiteral("Drittel"), QStringLiteral("30Prozent"),
                                    QStringLiteral("Haelfte"), QStringLiteral("nie")};

QString NoticeRuleText(NoticeRule rule)
{
    return kNoticeRuleTexts[static_cast<int>(rule)];
}

// An unknown or damaged text gives the rule the program always had.
NoticeRule NoticeRuleFromText(const QString &text)
{
    for (int i = 0; i < static_cast<int>(std::size(kNoticeRuleTexts)); ++i) {
        if (text == kNoticeRuleTexts[i])
            return static_cast<NoticeRule>(i);
    }
    return NoticeRule::MoreThanThird;
}

} // namespace

NotenspiegelPlace LoadNotenspiegelPlace()
{
    NotenspiegelPlace place;
    const RegistryIni store;
    if (!store.IsOpen())
        return place;
    const std::optional<int> left = store.FindInteger(kSection, QStringLiteral("Links"));
    const std::optional<int> top = store.FindInteger(kSection, QStringLiteral("Oben"));
    const std::optional<int> width = store.FindInteger(kSection, QStringLiteral("Breite"));
    const std::optional<int> height = store.FindInteger(kSection, QStringLiteral("Hoehe"));
    // A damaged or partial entry places the window afresh.
    if (left && top && width && height && *width > 0 && *height > 0)
        place.geometry = QRect(*left, *top, *width, *height);
    place.listFolder = store.ReadString(kSection, QStringLiteral("ListenOrdner"), QString());
    place.pdfFolder = store.ReadString(kSection, QStringLiteral("PdfOrdner"), QString());
    place.noticeRule = NoticeRuleFromText(store.ReadString(kSection, kNoticeRule, QString()));
    return place;
}

void SaveNotenspiegelPlace(const NotenspiegelPlace &place)
{
    RegistryIni store;
    if (place.geometry) {
        store.WriteInteger(kSection, QStringLiteral("Links"), place.geometry->x());
        store.WriteInteger(kSection, QStringLiteral("Oben"), place.geometry->y());
        store.WriteInteger(kSection, QStringLiteral("Breite"), place.geometry->width());
        store.WriteInteger(kSection, QStringLiteral("Hoehe"), place.geometry->height());
    }
    store.WriteString(kSection, QStringLiteral("ListenOrdner"), place.listFolder);
    store.WriteString(kSection, QStringLiteral("PdfOrdner"), place.pdfFolder);
    store.WriteString(kSection, kNoticeRule, NoticeRuleText(place.noticeRule));
    store.Commit();
}

} // namespace zensurex
