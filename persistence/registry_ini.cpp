/*
 * Stores strings, integers and switches as texts under "section/name" keys. Reads go straight to
 * the store, while writes wait in pending_ until Commit hands them over in one call, so a read
 * before Commit still returns the old value.
 */
#include "registry_ini.h"

#include "number_text.h"

namespace zensurex {

namespace {

QString Key(const QString &section, const QString &name)
{
    return section.isEmpty() ? name : section + QLatin1Char('/') + name;
}

} // namespace

RegistryIni::RegistryIni() : key_(OpenStoreKey()) {}

std::optional<QString> RegistryIni::FindString(const QString &section, const QString &name) const
{
    if (!key_->IsOpen())
        return std::nullopt;
    std::optional<QString> text = key_->ReadText(Key(section, name));
    if (text) {
        // The text ends at its first NUL: "ab", NUL, "cd" reads as "ab".
        const qsizetype nul = text->indexOf(QChar(u'\0'));
        if (nul >= 0)
            text->truncate(nul);
    }
    return text;
}

QString RegistryIni::ReadString(const QString &section, const QString &name, const QString &fallback) const
{
    return FindString(section, name).value_or(fallback);
}

int RegistryIni::ReadInteger(const QString &section, const QString &name, int fallback) const
{
    return FindInteger(section, name).value_or(fallback);
}

std::optional<int> RegistryIni::FindInteger(const QString &section, const QString &name) const
{
    const std::optional<QString> text = FindString(section, name);
    if (!text)
        return std::nullopt;
    // An unreadable number gives the same empty result as a missing one, so ReadInteger and
    // ReadBool use their fallback for both.
    return ParseWholeNumber(text->toStdString());
}

bool RegistryIni::ReadBool(const QString &section, const QString &name, bool fallback) const
{
    return ReadInteger(section, name, fallback ? 1 : 0) != 0;
}

void RegistryIni::WriteString(const QString &section, const QString &name, const QString &value)
{
    pending_.emplace_back(Key(section, name), value);
}

void RegistryIni::WriteInteger(const QString &section, const QString &name, int value)
{
    WriteString(section, name, QString::number(value));
}

void RegistryIni::WriteBool(const QString &section, const QString &name, bool value)
{
    WriteString(section, name, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void RegistryIni::Commit()
{
    if (pending_.empty())
        return;
    // Cleared only after the write returns: if it throws, the values stay queued and another
    // Commit tries them again.
    key_->WriteTexts(pending_);
    pending_.clear();
}

} // namespace zensurex
