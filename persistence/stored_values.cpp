#include "stored_values.h"

#include "registry_ini.h"

#include <cmath>
#include <optional>
#include <variant>

namespace zensurex {

namespace {

struct MiddleGradeTarget {};  // MiddleGradeText
struct IntegerTarget {
    IntegerField field;
    std::optional<int> fallback;  // none: the window keeps its current value
};
struct CheckTarget {
    CheckBox box;
    bool fallback;
};
struct PrintSizeTarget {};
struct PdfFolderTarget {};

struct StoredValue {
    const char *name;
    std::variant<MiddleGradeTarget, IntegerTarget, CheckTarget, PrintSizeTarget, PdfFolderTarget> target;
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
    {"Druckgroesse", PrintSizeTarget{}, false},
    {"PDF_Ordner", PdfFolderTarget{}, false},
};

template <class... Visitors>
struct Overloaded : Visitors... {
    using Visitors::operator()...;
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
    locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return locale;
}

} // namespace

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
                            [&](const QString &name, PrintSizeTarget) {
                                store.WriteString(section, name, FormatPrintSize(window.PrintSize(), QLocale::system()));
                            },
                            [&](const QString &name, PdfFolderTarget) {
                                store.WriteString(section, name, QString::fromStdString(window.PdfFolder()));
                            },
                        });
}

std::string LoadValues(SettingsWindow &window, const RegistryIni &store, const QString &section, Holder holder)
{
    const QString defaultGrade = QString::fromLatin1(kDefaultMiddleGrade);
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
                            [&](const QString &name, PrintSizeTarget) {
                                window.SetPrintSize(ParsePrintSize(store.ReadString(section, name, {}), QLocale::system()));
                            },
                            [&](const QString &name, PdfFolderTarget) {
                                window.SetPdfFolder(store.ReadString(section, name, {}).toStdString());
                            },
                        });
    return grade;
}

QString FormatPrintSize(double value, const QLocale &locale)
{
    return WithoutGroupSeparators(locale).toString(value, 'g', 15);
}

double ParsePrintSize(const QString &text, const QLocale &locale)
{
    bool ok = false;
    const double value = WithoutGroupSeparators(locale).toDouble(text, &ok);
    return ok && std::isfinite(value) ? value : kDefaultPrintSize;
}

} // namespace zensurex
