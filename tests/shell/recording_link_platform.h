// A link platform for tests: answers the version query and every registry
// read as the test sets it up, and records each read and request.
#pragma once

#include "link_platform.h"
#include "qstring_print.h"

#include <QString>

#include <string>
#include <vector>

namespace zensurex {

class RecordingLinkPlatform final : public LinkPlatform {
public:
    std::optional<OsVersion> version;                 // empty: query fails
    RegistryValue registryValue;                      // answer to every read
    bool programStarts = true;
    bool defaultHandlerOpens = true;

    std::vector<std::string> registryReads;  // "HKCR \http\shell\open\command"
    std::vector<std::string> requests;       // "program <name> | <address>", "default <address>"

    std::optional<OsVersion> QueryVersion() override { return version; }

    RegistryValue ReadDefaultValue(RegistryRoot root, const QString &key) override
    {
        const char *rootName = root == RegistryRoot::ClassesRoot   ? "HKCR "
                               : root == RegistryRoot::CurrentUser ? "HKCU "
                                                                   : "HKLM ";
        registryReads.push_back(rootName + key.toStdString());
        return registryValue;
    }

    bool OpenWithProgram(const QString &program, const QString &address) override
    {
        requests.push_back("program " + program.toStdString() + " | " + address.toStdString());
        return programStarts;
    }

    bool OpenWithDefaultHandler(const QString &address) override
    {
        requests.push_back("default " + address.toStdString());
        return defaultHandlerOpens;
    }
};

} // namespace zensurex
