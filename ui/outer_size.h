// The main window's outer size, frame included, in device-independent
// pixels: what the settings store reads and sets, and the window's place,
// centred on the screen. Just before the window is first shown the window
// manager is asked for the frame it will draw, so that the window appears
// once, at its final size and place; a window manager that cannot tell in
// advance shows the frame later, and a size asked for earlier is kept and
// applied again then. Without a frame the outer size is the client size.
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
    void place();
    void placeOnceFramed();

    QWidget *window_;
    std::optional<QSize> requested_;
    QSize client_;          // the client size set for the request
    bool shown_ = false;
    bool placed_ = false;   // framed, sized and centred
};

} // namespace zensurex
