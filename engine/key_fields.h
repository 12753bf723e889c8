// The key's values under the names the store has always given them, each
// as a text: whole numbers in decimals, options as "1" or "0", the own
// percentages joined into one. The settings store, the favorites and the
// test file all write and read a key through this one table. The
// user-defined table is not among them: the store never kept it.
#pragma once

#include "key_definition.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zensurex {

struct KeyField {
    std::string name;
    std::string text;
    friend bool operator==(const KeyField &, const KeyField &) = default;
};

// Every value of the key, in the order the settings were always saved.
std::vector<KeyField> KeyFields(const KeyDefinition &key);

// Finds the text stored under a name; nullopt when there is none.
using FieldLookup = std::function<std::optional<std::string>(const std::string &name)>;
// Each value by its name; a missing or unreadable one is its default.
// The user-defined table stays empty.
KeyDefinition ReadKeyFields(const FieldLookup &find);

// The own percentages as one text: ";" between them, a backslash before a
// ";" or a backslash inside one, so that any cell's text comes back as it
// was. The empty text is the empty list.
std::string JoinPercents(const std::vector<std::string> &percents);
std::vector<std::string> SplitPercents(std::string_view text);

} // namespace zensurex
