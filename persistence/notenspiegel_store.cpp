#include "notenspiegel_store.h"

#include "number_text.h"
#include "registry_ini.h"

#include <algorithm>
#include <iterator>

namespace zensurex {

namespace {

const QString kSection = QStringLiteral("Notenspiegel");
const QString kNoticeRule = QStringLiteral("Hinweisregel");
const QString kColumns = QStringLiteral("Spalten");
const QString kTitle = QStringLiteral("Titel");
const QString kSlipsPerPage = QStringLiteral("RueckmeldungenProSeite");

// The slips' choices that are ticked or not, with their stored names.
struct SlipFlag {
    const char *name;
    bool SlipOptions::*choice;
};
constexpr SlipFlag kSlipFlags[] = {{"RueckmeldungenKlasse", &SlipOptions::showClass},
                                   {"RueckmeldungenProzent", &SlipOptions::showPercent},
                                   {"RueckmeldungenBemerkung", &SlipOptions::commentLine},
                                   {"RueckmeldungenUnterschrift", &SlipOptions::signatureLine}};

// One text for all choices, so that a dropped one leaves nothing behind:
// "digest:name:second:points" each, blank between them, columns counted
// from 1, second 0 for none.
QString ColumnsText(const QList<RememberedColumns> &remembered)
{
    QStringList entries;
    for (const RememberedColumns &entry : remembered) {
        const ColumnChoice &choice = entry.choice;
        entries << QStringLiteral("%1:%2:%3:%4")
                       .arg(entry.headerDigest)
                       .arg(choice.name + 1)
                       .arg(choice.secondName ? *choice.secondName + 1 : 0)
                       .arg(choice.points + 1);
    }
    return entries.join(u' ');
}

bool IsDigest(const QString &text)
{
    const auto isHexDigit = [](QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f'); };
    return text.size() == 40 && std::all_of(text.begin(), text.end(), isHexDigit);
}

// A damaged entry is left out: its file gets the guess again.
QList<RememberedColumns> ColumnsFromText(const QString &text)
{
    QList<RememberedColumns> remembered;
    for (const QString &entry : text.split(u' ', Qt::SkipEmptyParts)) {
        const QStringList parts = entry.split(u':');
        if (parts.size() != 4 || !IsDigest(parts[0]))
            continue;
        const std::optional<int> name = ParseWholeNumber(parts[1].toStdString());
        const std::optional<int> second = ParseWholeNumber(parts[2].toStdString());
        const std::optional<int> points = ParseWholeNumber(parts[3].toStdString());
        if (!name || !second || !points || *name < 1 || *second < 0 || *points < 1)
            continue;
        ColumnChoice choice{true, *name - 1, std::nullopt, *points - 1};
        if (*second > 0)
            choice.secondName = *second - 1;
        remembered << RememberedColumns{parts[0], choice};
    }
    return remembered;
}

// A missing or unreadable value is the dialog's first choice: 2 a page, nothing ticked.
SlipOptions LoadSlipOptions(const RegistryIni &store)
{
    SlipOptions options;
    const std::optional<int> perPage = store.FindInteger(kSection, kSlipsPerPage);
    if (perPage == 1 || perPage == 4)
        options.perPage = static_cast<SlipsPerPage>(*perPage);
    for (const SlipFlag &flag : kSlipFlags)
        options.*flag.choice = store.ReadBool(kSection, QString::fromLatin1(flag.name), false);
    return options;
}

// Only what differs from the store: a store the dialog never changed stays as it was.
void SaveSlipOptions(const SlipOptions &options, RegistryIni &store)
{
    const SlipOptions stored = LoadSlipOptions(store);
    if (options.perPage != stored.perPage)
        store.WriteInteger(kSection, kSlipsPerPage, static_cast<int>(options.perPage));
    for (const SlipFlag &flag : kSlipFlags) {
        if (options.*flag.choice != stored.*flag.choice)
            store.WriteBool(kSection, QString::fromLatin1(flag.name), options.*flag.choice);
    }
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
    place.noticeRule = NoticeRuleFromText(store.ReadString(kSection, kNoticeRule, QString()).toStdString());
    place.rememberedColumns = ColumnsFromText(store.ReadString(kSection, kColumns, QString()));
    place.title = store.ReadString(kSection, kTitle, QString());
    place.slipOptions = LoadSlipOptions(store);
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
    store.WriteString(kSection, kNoticeRule, QString::fromUtf8(NoticeRuleText(place.noticeRule)));
    // Only once a choice was made: the store stays as it was for everyone else.
    if (!place.rememberedColumns.isEmpty())
        store.WriteString(kSection, kColumns, ColumnsText(place.rememberedColumns));
    // Only once a title was typed, and again when it was emptied.
    if (place.title != store.ReadString(kSection, kTitle, QString()))
        store.WriteString(kSection, kTitle, place.title);
    SaveSlipOptions(place.slipOptions, store);
    store.Commit();
}

} // namespace zensurex
