#include "design_colors.h"

#include <QApplication>
#include <QColor>
#include <QEvent>
#include <QPalette>
#include <QStyle>
#include <QVariant>
#include <QWidget>

#include <utility>

namespace zensurex {
namespace {

constexpr char DesignTextColorProperty[] = "designTextColor";

// A coloured design text (a navy link or credit) stands out as the palette's
// links do; a black one becomes the palette's plain text.
QColor TextColor(const QColor &design, const QPalette &system, QPalette::ColorRole role)
{
    if (!IsDarkPalette(system))
        return design;
    return design.hsvSaturation() > 0 ? system.color(QPalette::Link) : system.color(role);
}

void ApplyDesignTextColor(QWidget *widget)
{
    const QColor design = widget->property(DesignTextColorProperty).value<QColor>();
    const QPalette system = QApplication::palette(widget);
    // Only these roles are set: everything else still follows the parent.
    QPalette own;
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text}) {
        const QColor color = TextColor(design, system, role);
        own.setColor(QPalette::Active, role, color);
        own.setColor(QPalette::Inactive, role, color);
    }
    widget->setPalette(own);
}

// Recolours the form's widgets when the desktop's theme, and with it the
// application's palette, changes while the program runs. Qt tells only the
// windows of that change.
class PaletteFollower : public QObject {
public:
    PaletteFollower(QWidget *root, QList<QWidget *> widgets) : QObject(root), widgets_(std::move(widgets))
    {
        // A page made inside a window hears of the change through its window.
        root->window()->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::ApplicationPaletteChange) {
            for (QWidget *widget : std::as_const(widgets_))
                ApplyDesignTextColor(widget);
        }
        return false;
    }

private:
    QList<QWidget *> widgets_;   // children of the root: they live as long as this
};

} // namespace

bool IsDarkPalette(const QPalette &palette)
{
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

QPalette PaperPalette(const QWidget &widget)
{
    const QPalette screen = widget.palette();
    return IsDarkPalette(screen) ? widget.style()->standardPalette() : screen;
}

QColor ProblemBackground(const QPalette &palette)
{
    constexpr int RedPercent = 30;
    const QColor base = palette.color(QPalette::Base);
    const auto mix = [](int from, int to) { return (from * (100 - RedPercent) + to * RedPercent + 50) / 100; };
    return QColor(mix(base.red(), 230), mix(base.green(), 0), mix(base.blue(), 0));
}

void FollowSystemPalette(QWidget *root)
{
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    widgets.removeIf([](QWidget *widget) { return !widget->property(DesignTextColorProperty).isValid(); });
    for (QWidget *widget : std::as_const(widgets))
        ApplyDesignTextColor(widget);
    new PaletteFollower(root, std::move(widgets));
}

} // namespace zensurex
