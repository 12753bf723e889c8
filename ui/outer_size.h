// The main window's outer size, frame included, in device-independent
// pixels: what the settings store reads and sets. The frame is known only
// once the window manager has framed the shown window, so a size asked for
// earlier is kept and applied again then, and the framed window is centred
// on the screen; without a frame the outer size is the client size.
#pragma once

#include <QMargins>
#include <QObject>
#include <QSize>

#include <optional>

class QWidget;

namespace zensurex {

class OuterSize : public QObject {
    Q_OBJECT

public:
    explicit OuterSize(QWidget *window);

    // The size last asked for until the window has taken it, else the
    // window's size with its frame.
    QSize size() const;
    // Takes a size the window can show: at least what its layout needs
    // with the frame, at most the screen's available area.
    void request(QSize outer);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QMargins frame() const;
    QSize bounded(QSize outer) const;
    void placeOnceFramed();

    QWidget *window_;
    std::optional<QSize> requested_;
    QSize client_;          // the client size set for the request
    bool shown_ = false;
    bool placed_ = false;   // framed, sized and centred
};

} // namespace zensurex
