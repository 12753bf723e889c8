// The application's style: the one Qt chose (or -style), with the two
// pictures that Fusion reads from files made without an image-format
// plugin, since a file read makes Qt load them all: the chevrons (») of a
// menu bar too narrow for its menus are drawn in code, and the frame of a
// group box comes from Fusion's own PNG through QtGui's decoder.
#pragma once

#include <QPixmap>
#include <QProxyStyle>

namespace zensurex {

class ProgramStyle : public QProxyStyle {
public:
    // Wraps base and owns it; set before the first window, as a menu bar
    // asks for its chevrons when it is made.
    explicit ProgramStyle(QStyle *base);

    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override;

private:
    QPixmap groupBoxFrame_;   // null unless the base style is Fusion
};

} // namespace zensurex
