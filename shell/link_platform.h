// The operating-system services the link launcher needs, and nothing more:
// the version query, a read-only registry lookup and the two ways of
// opening an address. xdg_link_platform.h implements them for a Linux
// desktop; the tests record them.
#pragma once

#include <QString>

#include <optional>

namespace zensurex {

// What the operating system's version query reports.
struct OsVersion {
    int platformId = 0;   // 1 Windows 9x family, 2 NT family
    int major = 0;
    int minor = 0;
    QString servicePack;  // " A" on Windows 98 Second Edition
};

enum class RegistryRoot { ClassesRoot, CurrentUser, LocalMachine };

// The default value of a registry key.
struct RegistryValue {
    enum class Kind {
        Text,     // a text value, possibly empty
        Missing,  // no such key, no default value, or the key cannot be read
        NotText,  // stored in a type other than text
    };
    Kind kind = Kind::Missing;
    QString text;  // set for Kind::Text only
};

class LinkPlatform {
public:
    virtual ~LinkPlatform() = default;

    // Empty when the query fails or the system is not Windows.
    virtual std::optional<OsVersion> QueryVersion() = 0;
    // Reads the default value of an absolute key such as
    // "\http\shell\open\command"; opens it for querying only and never
    // creates it.
    virtual RegistryValue ReadDefaultValue(RegistryRoot root, const QString &key) = 0;
    // Starts the named program with the address as its one argument.
    virtual bool OpenWithProgram(const QString &program, const QString &address) = 0;
    // Hands a web or "mailto:" address to the system's default handler.
    virtual bool OpenWithDefaultHandler(const QString &address) = 0;
};

// The layer of the system the program runs on.
LinkPlatform &SystemLinkPlatform();

} // namespace zensurex
