#include "store_key.h"

#include "file_writing.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QSaveFile>
#include <QSettings>
#include <QVariant>

namespace zensurex {

namespace {

class IniStoreKey final : public StoreKey {
public:
    IniStoreKey();

    bool IsOpen() const override { return open_; }
    std::optional<QString> ReadText(const QString &name) const override;
    void WriteTexts(const std::vector<std::pair<QString, QString>> &texts) override;

private:
    void WriteLocked(const QString &file, const std::vector<std::pair<QString, QString>> &texts);

    QSettings settings_;   // only ever read, so Qt's cache never holds a change of ours
    bool open_ = false;
};

// Keys QSettings lists but cannot address again: an empty name or an
// empty step in the path, as garbage in a store gives.
bool Addressable(const QString &key)
{
    return !key.isEmpty() && !key.startsWith(u'/') && !key.endsWith(u'/') && !key.contains(u"//");
}

bool IsHexDigit(char16_t c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// The escapes QSettings reads back by letter.
const char *NamedEscape(char16_t c)
{
    static constexpr std::pair<char16_t, const char *> kEscapes[] = {
        {u'\a', "\\a"}, {u'\b', "\\b"}, {u'\f', "\\f"}, {u'\n', "\\n"}, {u'\r', "\\r"},
        {u'\t', "\\t"}, {u'\v', "\\v"}, {u'"', "\\\""}, {u'\\', "\\\\"},
    };
    for (const auto &[character, escape] : kEscapes) {
        if (character == c)
            return escape;
    }
    return nullptr;
}

// A section or key name as QSettings writes it: a '/' as '\', any other
// character but letters, digits and "_-." as %XX or %UXXXX.
QByteArray IniName(QStringView name)
{
    QByteArray out;
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        if (u == u'/')
            out += '\\';
        else if ((u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'_'
                 || u == u'-' || u == u'.')
            out += char(u);
        else if (u <= 0xff)
            out += '%' + QByteArray::number(u, 16).toUpper().rightJustified(2, '0');
        else
            out += "%U" + QByteArray::number(u, 16).toUpper().rightJustified(4, '0');
    }
    return out;
}

// A text as QSettings writes it, so that it reads back as the same text:
// marked where it could pass for another type, escaped, UTF-8, quoted
// where a comma would make it a list or blanks at its ends would be lost.
// A lone surrogate, which UTF-8 cannot carry, is escaped too.
QByteArray IniValue(const QString &value)
{
    const QString text = value.contains(QChar(u'\0')) ? QStringLiteral("@String(") + value + u')'
                         : value.startsWith(u'@')      ? u'@' + value
                                                       : value;
    QByteArray out;
    bool quote = false;
    bool escapeHexDigit = false;   // after a \x or \0 escape, which would take it in
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        quote = quote || u == u';' || u == u',' || u == u'=';
        if (escapeHexDigit && IsHexDigit(u)) {
            out += "\\x" + QByteArray::number(u, 16);
            continue;
        }
        escapeHexDigit = false;
        const bool pair = QChar::isHighSurrogate(u) && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        if (const char *escape = NamedEscape(u)) {
            out += escape;
        } else if (u < 0x20 || (QChar::isSurrogate(u) && !pair)) {
            out += u == 0 ? QByteArray("\\0") : "\\x" + QByteArray::number(u, 16);
            escapeHexDigit = true;
        } else {
            out += QStringView(text).mid(i, pair ? 2 : 1).toUtf8();
            i += pair ? 1 : 0;
        }
    }
    if (quote || out.startsWith(' ') || out.endsWith(' '))
        out = '"' + out + '"';
    return out;
}

// The store's file as QSettings writes a new one: [General] first, then
// the other sections by name, each with its keys by name.
QByteArray IniText(const QMap<QString, QString> &values)
{
    QMap<QString, QMap<QString, QString>> sections;
    for (auto value = values.begin(); value != values.end(); ++value) {
        const qsizetype slash = value.key().indexOf(u'/');
        if (slash < 0)
            sections[QString()].insert(value.key(), value.value());
        else
            sections[value.key().left(slash)].insert(value.key().mid(slash + 1), value.value());
    }
    QByteArray text;
    for (auto section = sections.begin(); section != sections.end(); ++section) {
        QByteArray name = IniName(section.key());
        if (name.isEmpty())
            name = "General";
        else if (name.compare("general", Qt::CaseInsensitive) == 0)
            name.prepend('%');   // a section of that name, not the top level
        if (!text.isEmpty())
            text += '\n';
        text += '[' + name + "]\n";
        for (auto value = section->begin(); value != section->end(); ++value)
            text += IniName(value.key()) + '=' + IniValue(value.value()) + '\n';
    }
    return text;
}

// QSettings reads a file again only when its size or its modification
// time in milliseconds changed: a new store of the old size must not
// carry the old time, or its readers keep the old values.
void MakeNoticeable(QSaveFile &out, const QFileInfo &previous)
{
    if (previous.isFile() && out.size() == previous.size()
        && out.fileTime(QFileDevice::FileModificationTime) <= previous.lastModified())
        out.setFileTime(previous.lastModified().addMSecs(1), QFileDevice::FileModificationTime);
}

} // namespace

IniStoreKey::IniStoreKey() : settings_(QString::fromLatin1(kStoreOrganization), QString::fromLatin1(kStoreApplication))
{
    // Only this user's file counts, never an organization-wide or system one.
    settings_.setFallbacksEnabled(false);
    open_ = QDir().mkpath(QFileInfo(settings_.fileName()).absolutePath());
}

std::optional<QString> IniStoreKey::ReadText(const QString &name) const
{
    const QVariant value = settings_.value(name);
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

// Merged into the texts the store holds now, under the store's lock; a
// damaged store is replaced by a good one, without its values that are
// not texts or cannot be addressed by a key, which no read returns. The
// store is left as it was when the lock cannot be taken within about two
// seconds or the file system refuses the new file (a folder in its place,
// no room, no right).
void IniStoreKey::WriteTexts(const std::vector<std::pair<QString, QString>> &texts)
{
    const QString file = settings_.fileName();
    if (!open_)
        throw StoreError(file, QStringLiteral("der Ordner %1 kann nicht angelegt werden")
                                   .arg(QDir::toNativeSeparators(QFileInfo(file).absolutePath())));
    // Qt's own lock waits without end for a lock that is not released.
    QLockFile lock(file + QStringLiteral(".lock"));
    if (!lock.tryLock(kLockWaitMs))
        throw StoreError(file, LockFailure(lock.error(), file + QStringLiteral(".lock")));
    WriteLocked(file, texts);
}

// The store's texts with ours over them go into a new file, which takes
// the store's place only when all of it reached the disk.
void IniStoreKey::WriteLocked(const QString &file, const std::vector<std::pair<QString, QString>> &texts)
{
    settings_.sync();   // reads the store again if another copy of the program wrote it
    QMap<QString, QString> values;
    const QStringList keys = settings_.allKeys();
    for (const QString &key : keys) {
        if (!Addressable(key))
            continue;
        const QVariant value = settings_.value(key);
        if (value.typeId() == QMetaType::QString)
            values.insert(key, value.toString());
    }
    for (const auto &[key, text] : texts)
        values.insert(key, text);
    const QByteArray content = IniText(values);
    const QFileInfo previous(file);
    QSaveFile out(file);
    // Qt 6.4's commit puts the file in place even when flushing its last
    // bytes failed (a full disk), so the flush is done and checked here.
    if (!out.open(QIODevice::WriteOnly) || out.write(content) != content.size() || !out.flush())
        throw StoreError(file, SaveFailure(out));
    MakeNoticeable(out, previous);
    if (!out.commit())
        throw StoreError(file, SaveFailure(out));
}

std::unique_ptr<StoreKey> OpenStoreKey()
{
    return std::make_unique<IniStoreKey>();
}

} // namespace zensurex
