/*
 * Turns the design's font names and pixel heights into usable fonts. DesignFontSizes listens on
 * the application for the dynamic property and sets the widget's font while setProperty is still
 * running; the two size functions convert to whole points.
 */
#include "design_fonts.h"

#include <QCoreApplication>
#include <QDynamicPropertyChangeEvent>
#include <QFont>
#include <QVariant>
#include <QWidget>

#include <cmath>
#include <cstdlib>

namespace zensurex {
namespace {

constexpr int ScreenDpi = 96;
constexpr int PointsPerInch = 72;

} // namespace

void InstallFontSubstitutes()
{
    // "MS Sans Serif" lives on as "Microsoft Sans Serif", drawn to Arial's
    // measures; "Irianis ADF Style" shares Copperplate's flared small caps.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    QFont::insertSubstitution(QStringLiteral("Copperplate Gothic Light"), QStringLiteral("Irianis ADF Style Std"));
}

DesignFontSizes::DesignFontSizes()
{
    // On the application object the filter sees the events of every widget; the QObject destructor
    // ends the filtering.
    QCoreApplication::instance()->installEventFilter(this);
}

bool DesignFontSizes::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::DynamicPropertyChange
        || static_cast<QDynamicPropertyChangeEvent *>(event)->propertyName() != "pixelHeight")
        return false;
    auto *widget = qobject_cast<QWidget *>(watched);
    const QVariant height = watched->property("pixelHeight");
    if (widget && height.isValid()) {
        QFont font = widget->font();
        font.setPixelSize(height.toInt());
        widget->setFont(font);
    }
    return false;
}

int PixelsToPoints(int pixels)
{
    const int scaled = pixels * PointsPerInch;
    // Adding half the divisor rounds a half up: 14 px give 1008, and (1008 + 48) / 96 is 11. The
    // sign is put back last, since integer division cuts towards zero.
    const int rounded = (std::abs(scaled) + ScreenDpi / 2) / ScreenDpi;
    return scaled < 0 ? -rounded : rounded;
}

int FontPointSize(const QFont &font)
{
    // pixelSize() is -1 for a font set in points.
    if (font.pixelSize() > 0)
        return PixelsToPoints(font.pixelSize());
    return static_cast<int>(std::lround(font.pointSizeF()));
}

} // namespace zensurex
