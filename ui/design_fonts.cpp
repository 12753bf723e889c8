#include "design_fonts.h"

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

void ApplyDesignFontSizes(QWidget *root)
{
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *widget : widgets) {
        const QVariant height = widget->property("pixelHeight");
        if (!height.isValid())
            continue;
        QFont font = widget->font();
        font.setPixelSize(height.toInt());
        widget->setFont(font);
    }
}

int PixelsToPoints(int pixels)
{
    const int scaled = pixels * PointsPerInch;
    const int rounded = (std::abs(scaled) + ScreenDpi / 2) / ScreenDpi;
    return scaled < 0 ? -rounded : rounded;
}

int FontPointSize(const QFont &font)
{
    if (font.pixelSize() > 0)
        return PixelsToPoints(font.pixelSize());
    return static_cast<int>(std::lround(font.pointSizeF()));
}

} // namespace zensurex
