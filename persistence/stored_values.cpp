/*
 * Saves and loads the window's values by walking one table, kStoredValues, whose rows pair a
 * stored name with a typed target. ForEachHeld skips the rows the holder does not keep and passes
 * the others to the lambda for their target's type, so SaveValues and LoadValues meet the same
 * names in the same order. That order matters on loading, where a value set earlier can decide
 * what a later one means. The percentages and the print size have a text form of their own, which
 * the functions at the end write and read back.
 */
#include "stored_values.h"

#include "overloaded.h"
#include "registry_ini.h"

#include <cmath>
#include <optional>
#include <variant>

namespace zensurex {

namespace {

// The structs without fields are tags: the type alone picks the lambda in each walk, and a
// default, where there is one, sits in LoadValues.
struct MiddleGradeTarget {};  // MiddleGradeText
struct IntegerTarget {
    IntegerField field;
    std::optional<int> fallback;  // none: the window keeps its current value
};
struct CheckTarget {
    CheckBox box;
    bool fallback;
};
struct OwnPercentsTarget {};
struct PrintSizeTarget {};
struct PdfFolderTarget {};

// A further value of a known kind needs a row in the table and no change to the walks. A new kind
// needs a struct, a place in the variant and a lambda in both walks; without the lambda std::visit
// does not compile.
struct StoredValue {
    const char *name;
    std::variant<MiddleGradeTarget, IntegerTarget, CheckTarget, OwnPercentsTarget, PrintSizeTarget, PdfFolderTarget>
        target;
    bool inFavorites;
};

// In the order in which the settings are saved.
constexpr StoredValue kStoredValues[] = {
    {"RW", MiddleGradeTarget{}, true},
    {"Punkte", IntegerTarget{IntegerField::MaxPoints, 60}, true},
    {"Muster", IntegerTarget{IntegerField::CalcType, 0}, true},
    {"Notentyp", IntegerTarget{IntegerField::MarkType, 0}, true},
    {"Height", IntegerTarget{IntegerField::WindowHeight, std::nullopt}, false},
    {"Width", IntegerTarget{IntegerField::WindowWidth, std::nullopt}, false},
    {"Bonuspunkte_Value", IntegerTarget{IntegerField::MaxValue, 10}, true},
    {"Mindestpunkte_Value", IntegerTarget{IntegerField::MinValue, 10}, true},
    {"Zwischennoten", CheckTarget{CheckBox::MiddleSteps, false}, true},
    {"PlusMinus", CheckTarget{CheckBox::AdditionalSteps, true}, true},
    {"Eins_Plus", CheckTarget{CheckBox::AdditionalSteps1Plus, false}, true},
    {"Sechs_Plus", CheckTarget{CheckBox::AdditionalSteps6Plus, false}, true},
    {"Bonuspunkte", CheckTarget{CheckBox::MaxValue, false}, true},
    {"Mindestpunkte", CheckTarget{CheckBox::MinValue, false}, true},
    // After the scale, which a printed key's template sets and the own
    // percentages must match.
    {"Prozentvorlage", IntegerTarget{IntegerField::PercentTemplate, 0}, true},
    {"Prozent_Runden", CheckTarget{CheckBox::RoundNearest, false}, true},
    {"Prozente", OwnPercentsTarget{}, true},
    {"Druckgroesse", PrintSizeTarget{}, false},
    {"PDF_Ordner", PdfFolderTarget{}, false},
};

// Calls visitor(name, target) for every value the holder keeps, in the
// table's order.
template <class Visitor>
void ForEachHeld(Holder holder, const Visitor &visitor)
{
    for (const StoredValue &value : kStoredValues) {
        if (holder == Holder::Favorite && !value.inFavorites)
            continue;
        const QString name = QLatin1String(value.name);
        std::visit([&](const auto &target) { visitor(name, target); }, value.target);
    }
}

QLocale WithoutGroupSeparators(QLocale locale)
{
    // Omitting acts on writing, rejecting on reading, so both directions agree: with German
    // settings 1250 is written "1250", and "1.250" is refused instead of being read as 1250. The
    // locale is a copy; the caller's keeps its options.
    locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return locale;
}

} // namespace

// Integers and check boxes go through the store's typed writers and everything else as text.
// LoadValues has to read each kind with the matching call, so change the two lambdas of a kind
// together.
void SaveValues(const SettingsWindow &window, RegistryIni &store, const QString &section, Holder holder)
{
    ForEachHeld(holder, Overloaded{
                            [&](const QString &name, MiddleGradeTarget) {
                                store.WriteString(section, name, QString::fromStdString(window.MiddleGradeText()));
                            },
                            [&](const QString &name, const IntegerTarget &target) {
                                store.WriteInteger(section, name, window.IntegerValue(target.field));
                            },
                            [&](const QString &name, const CheckTarget &target) {
                                store.WriteBool(section, name, window.IsChecked(target.box));
                            },
                            [&](const QString &name, OwnPercentsTarget) {
                                store.WriteString(section, name, JoinPercents(window.OwnPercents()));
                            },
                            [&](const QString &name, PrintSizeTarget) {
                                store.WriteString(section, name, FormatPrintSize(window.PrintSize(), QLocale::system()));
                            },
                            [&](const QString &name, PdfFolderTarget) {
                                store.WriteString(section, name, QString::fromStdString(window.PdfFolder()));
                            },
                        });
}

// Loading replaces and does not merge. From an empty section Punkte becomes 60 and PlusMinus is
// checked whatever the window showed before, while Height and Width, which have no fallback, are
// left alone.
std::string LoadValues(SettingsWindow &window, const RegistryIni &store, const QString &section, Holder holder)
{
    const QString defaultGrade = QString::fromLatin1(kDefaultMiddleGrade);
    // Both holders keep the RW row, so the walk overwrites this start value with the stored grade
    // or the same default.
    std::string grade = kDefaultMiddleGrade;
    ForEachHeld(holder, Overloaded{
                            [&](const QString &name, MiddleGradeTarget) {
                                grade = store.ReadString(section, name, defaultGrade).toStdString();
                            },
                            [&](const QString &name, const IntegerTarget &target) {
                                // Without a default the window keeps what it has: its outer size as
                                // created is known only once the window manager has framed it.
                                if (target.fallback)
                                    window.SetIntegerValue(target.field, store.ReadInteger(section, name, *target.fallback));
                                else if (const std::optional<int> value = store.FindInteger(section, name))
                                    window.SetIntegerValue(target.field, *value);
                            },
                            [&](const QString &name, const CheckTarget &target) {
                                window.SetChecked(target.box, store.ReadBool(section, name, target.fallback));
                            },
                            [&](const QString &name, OwnPercentsTarget) {
                                // Nothing stored is a list for no scale: the window keeps its own.
                                window.SetOwnPercents(SplitPercents(store.ReadString(section, name, {})));
                            },
                            [&](const QString &name, PrintSizeTarget) {
                                // Saving and loading both take the system's locale of the moment.
                                // If it changes in between, "1,5" meets a decimal point and the
                                // size falls back to 1.0.
                                window.SetPrintSize(ParsePrintSize(store.ReadString(section, name, {}), QLocale::system()));
                            },
                            [&](const QString &name, PdfFolderTarget) {
                                window.SetPdfFolder(store.ReadString(section, name, {}).toStdString());
                            },
                        });
    return grade;
}

QString JoinPercents(const std::vector<std::string> &percents)
{
    // The texts 90, a;b and c\d become 90;a\;b;c\\d, so a bare ";" is always a border between two
    // entries.
    QString text;
    for (std::size_t i = 0; i < percents.size(); ++i) {
        if (i > 0)
            text += u';';
        for (const QChar c : QString::fromStdString(percents[i])) {
            if (c == u';' || c == u'\\')
                text += u'\\';
            text += c;
        }
    }
    return text;
}

std::vector<std::string> SplitPercents(const QString &text)
{
    // Starts with one entry, which back() needs and which makes the result never empty: an empty
    // text gives one empty entry, and "a;" gives "a" and an empty one.
    std::vector<std::string> percents(1);
    QString field;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The character after a backslash is taken as it is, so \; adds a ";" without ending the
        // entry. A backslash at the very end has nothing to escape and is kept by the last branch.
        if (text[i] == u'\\' && i + 1 < text.size()) {
            field += text[++i];
        } else if (text[i] == u';') {
            percents.back() = field.toStdString();
            percents.emplace_back();
            field.clear();
        } else {
            field += text[i];
        }
    }
    // No ";" follows the last entry, so the loop has not stored it yet.
    percents.back() = field.toStdString();
    return percents;
}

QString FormatPrintSize(double value, const QLocale &locale)
{
    // Fifteen digits hide binary rounding: 0.1 + 0.2 is written as 0.3 with the locale's
    // separator, not with a tail of digits.
    return WithoutGroupSeparators(locale).toString(value, 'g', 15);
}

double ParsePrintSize(const QString &text, const QLocale &locale)
{
    bool ok = false;
    const double value = WithoutGroupSeparators(locale).toDouble(text, &ok);
    // A text that parses to an infinity or a NaN is turned away like an unreadable one, so the
    // result is always finite.
    return ok && std::isfinite(value) ? value : kDefaultPrintSize;
}

} // namespace zensurex
