/*
 * Writes a key as named texts and reads it back, both driven by one table that pairs each name
 * with a pointer to a member of KeyDefinition. The member's type picks the conversion through
 * std::visit, so a new value of a known type needs only a new row in the table. The names are what
 * ReadKeyFields looks values up by, so renaming one makes values stored under the old name fall
 * back to their defaults.
 */
#include "key_fields.h"

#include "number_text.h"
#include "overloaded.h"

#include <variant>

namespace zensurex {

namespace {

// A member of the key and how it is written as text.
struct FieldDescription {
    const char *name;
    // The initializer's type selects the alternative. A further member type needs a handler in
    // both visits below, or they do not compile.
    std::variant<int KeyDefinition::*, bool KeyDefinition::*, std::string KeyDefinition::*,
                 std::vector<std::string> KeyDefinition::*>
        member;
};

// In the order in which the settings are saved.
const FieldDescription kFields[] = {
    {"RW", &KeyDefinition::gradeAtHalf},
    {"Punkte", &KeyDefinition::maxPoints},
    {"Muster", &KeyDefinition::distribution},
    {"Notentyp", &KeyDefinition::scheme},
    {"Bonuspunkte_Value", &KeyDefinition::bonusPoints},
    {"Mindestpunkte_Value", &KeyDefinition::minimumPoints},
    {"Zwischennoten", &KeyDefinition::intermediateGrades},
    {"PlusMinus", &KeyDefinition::plusMinusGrades},
    {"Eins_Plus", &KeyDefinition::onePlus},
    {"Sechs_Plus", &KeyDefinition::sixPlus},
    {"Bonuspunkte", &KeyDefinition::bonusOn},
    {"Mindestpunkte", &KeyDefinition::minimumOn},
    {"Prozentvorlage", &KeyDefinition::percentTemplate},
    {"Prozent_Runden", &KeyDefinition::roundNearest},
    {"Prozente", &KeyDefinition::ownPercents},
};

} // namespace

std::vector<KeyField> KeyFields(const KeyDefinition &key)
{
    std::vector<KeyField> fields;
    for (const FieldDescription &field : kFields) {
        // std::visit wants one return type from all handlers, hence std::string even for the "1"
        // and "0" literals.
        std::string text = std::visit(
            Overloaded{
                [&](int KeyDefinition::*member) { return std::to_string(key.*member); },
                [&](bool KeyDefinition::*member) { return std::string(key.*member ? "1" : "0"); },
                [&](std::string KeyDefinition::*member) { return key.*member; },
                [&](std::vector<std::string> KeyDefinition::*member) { return JoinPercents(key.*member); },
            },
            field.member);
        fields.push_back({field.name, std::move(text)});
    }
    return fields;
}

KeyDefinition ReadKeyFields(const FieldLookup &find)
{
    // Starts from the defaults, so skipping a name or a number that does not parse leaves the
    // default standing.
    KeyDefinition key;
    for (const FieldDescription &field : kFields) {
        const std::optional<std::string> text = find(field.name);
        if (!text)
            continue;
        std::visit(Overloaded{
                       [&](int KeyDefinition::*member) {
                           if (const std::optional<int> value = ParseWholeNumber(*text))
                               key.*member = *value;
                       },
                       [&](bool KeyDefinition::*member) {
                           // Any number but 0 switches the option on, so "2" reads as true; text
                           // that is no number leaves it unchanged.
                           if (const std::optional<int> value = ParseWholeNumber(*text))
                               key.*member = *value != 0;
                       },
                       [&](std::string KeyDefinition::*member) { key.*member = *text; },
                       [&](std::vector<std::string> KeyDefinition::*member) { key.*member = SplitPercents(*text); },
                   },
                   field.member);
    }
    return key;
}

std::string JoinPercents(const std::vector<std::string> &percents)
{
    std::string text;
    for (std::size_t i = 0; i < percents.size(); ++i) {
        if (i > 0)
            text += ';';
        // The cells "50" and "4;5" become "50;4\;5": only the bare ";" separates.
        for (const char c : percents[i]) {
            if (c == ';' || c == '\\')
                text += '\\';
            text += c;
        }
    }
    return text;
}

std::vector<std::string> SplitPercents(std::string_view text)
{
    // Without this the empty text would give one empty cell instead of no cells.
    if (text.empty())
        return {};
    std::vector<std::string> percents(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The character after a backslash is taken as it stands, so an escaped ";" does not start
        // a new cell. A backslash at the very end has nothing to escape and is kept as text.
        if (text[i] == '\\' && i + 1 < text.size())
            percents.back() += text[++i];
        else if (text[i] == ';')
            percents.emplace_back();
        else
            percents.back() += text[i];
    }
    return percents;
}

} // namespace zensurex
