// A link platform for tests: names the default browser as the test sets
// it up, and records each request.
#pragma once

#include "link_platform.h"
#include "qstring_print.h"

#include <QString>

#include <string>
#include <vector>

namespace zensurex {

class RecordingLinkPlatform final : public LinkPlatform {
public:
    std::optional<QString> browserCommand;   // empty: no default browser
    bool programStarts = true;
    bool defaultHandlerOpens = true;

    std::vector<std::string> requests;   // "program <name> | <address>", "default <address>"

    std::optional<QString> DefaultBrowserCommand() override { return browserCommand; }

    bool StartProgram(const QString &program, const QString &address) override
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
