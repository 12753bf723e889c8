/*
 * Moves a key between memory and one section, a text per field. ReadKeyFields asks the lambda for
 * each name and KeyFields lists name and text, so neither function names a field itself.
 */
#include "stored_key.h"

#include "key_fields.h"
#include "registry_ini.h"

namespace zensurex {

KeyDefinition ReadKey(const RegistryIni &store, const QString &section)
{
    return ReadKeyFields([&](const std::string &name) -> std::optional<std::string> {
        const std::optional<QString> text = store.FindString(section, QString::fromStdString(name));
        // Passed on as nullopt, which stays distinct from a stored empty text.
        if (!text)
            return std::nullopt;
        return text->toStdString();
    });
}

void WriteKey(RegistryIni &store, const QString &section, const KeyDefinition &key)
{
    for (const KeyField &field : KeyFields(key))
        store.WriteString(section, QString::fromStdString(field.name), QString::fromStdString(field.text));
}

} // namespace zensurex
