// Where the copy commands put their data: the system clipboard in the
// program, a recording in the tests. Each call replaces what was there.
#pragma once

#include <QImage>
#include <QString>

namespace zensurex {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void SetText(const QString &text) = 0;
    virtual void SetImage(const QImage &image) = 0;
    // Plain text and HTML of the same content at once.
    virtual void SetTable(const QString &text, const QString &html) = 0;
};

// The application's clipboard; on X11 the data stays offered while the
// program runs.
class SystemClipboard final : public Clipboard {
public:
    void SetText(const QString &text) override;
    void SetImage(const QImage &image) override;
    void SetTable(const QString &text, const QString &html) override;
};

} // namespace zensurex
