// How the forms look on a real desktop: the fixed text colours and the mark
// of a cell to mend on light and dark palettes, an accessible name for every
// control, and pictures drawn from sources big enough for a scaled screen.
#include "ui_fixture.h"

#include "about_dialog.h"
#include "design_colors.h"
#include "help_page.h"
#include "printable_grade_table.h"
#include "result_page.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStyle>
#include <QTabBar>
#include <QTest>

#include <cmath>

using namespace zensurex;

namespace {

QPalette MakePalette(QColor window, QColor text, QColor base, QColor link)
{
    QPalette palette(text, window, window.lighter(), window.darker(), window.darker(), text, text, base, window);
    palette.setColor(QPalette::Link, link);
    return palette;
}

QPalette BreezeLight() { return MakePalette(QColor("#eff0f1"), QColor("#232629"), QColor("#fcfcfc"), QColor("#2980b9")); }
QPalette BreezeDark() { return MakePalette(QColor("#31363b"), QColor("#eff0f1"), QColor("#232629"), QColor("#1d99f3")); }
QPalette AdwaitaDark() { return MakePalette(QColor("#353535"), QColor("#eeeeec"), QColor("#2d2d2d"), QColor("#78aeed")); }

// WCAG's relative luminance and contrast ratio.
double Luminance(const QColor &color)
{
    const auto channel = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) + 0.0722 * channel(color.blueF());
}

double Contrast(const QColor &a, const QColor &b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A text and what lies behind it, in a widget's active colours.
struct TextOnBackground {
    QColor text;
    QColor background;
};

TextOnBackground Colors(QWidget *widget, QPalette::ColorRole text, QPalette::ColorRole background)
{
    const QPalette &palette = widget->palette();
    return {palette.color(QPalette::Active, text), palette.color(QPalette::Active, background)};
}

const QColor Navy(0, 0, 128);
const QColor Black(0, 0, 0);

// A picture a form shows, and the size it is drawn at.
struct Picture {
    QString owner;
    QIcon icon;
    QSize size;
};

QList<Picture> Pictures(QWidget *form)
{
    QList<Picture> pictures{{form->objectName(), form->windowIcon(), QSize(32, 32)}};
    for (QAbstractButton *button : form->findChildren<QAbstractButton *>()) {
        if (!button->icon().isNull() && !button->objectName().startsWith(QLatin1String("qt_")))
            pictures.append({button->objectName(), button->icon(), button->iconSize()});
    }
    for (QAction *action : form->findChildren<QAction *>()) {
        if (!action->icon().isNull())
            pictures.append({action->objectName(), action->icon(), QSize(16, 16)});
    }
    for (QTabWidget *pages : form->findChildren<QTabWidget *>()) {
        for (int i = 0; i < pages->count(); ++i)
            pictures.append({pages->widget(i)->objectName(), pages->tabIcon(i), pages->iconSize()});
    }
    return pictures;
}

} // namespace

class tst_Appearance : public UiFixture {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        startSuite();
        systemPalette_ = QApplication::palette();
    }
    void cleanup()
    {
        finishTest();
        QApplication::setPalette(systemPalette_);
    }

    void fixedTextColors_data();
    void fixedTextColors();
    void printoutOnPaper_data();
    void printoutOnPaper();
    void cellToMendReadsAndStandsOut_data();
    void cellToMendReadsAndStandsOut();
    void everyControlHasAName();
    void picturesAreSharp();

private:
    QPalette systemPalette_;
};

void tst_Appearance::fixedTextColors_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<bool>("changedWhileRunning");

    const QPalette breezeLight = BreezeLight();
    const QPalette breezeDark = BreezeDark();
    const QPalette adwaitaDark = AdwaitaDark();
    QTest::newRow("light at start") << breezeLight << false;
    QTest::newRow("Breeze dark at start") << breezeDark << false;
    QTest::newRow("Adwaita dark at start") << adwaitaDark << false;
    QTest::newRow("light after a dark start") << breezeLight << true;
    QTest::newRow("dark theme chosen while running") << breezeDark << true;
}

void tst_Appearance::fixedTextColors()
{
    QFETCH(QPalette, palette);
    QFETCH(bool, changedWhileRunning);
    const QPalette other = IsDarkPalette(palette) ? systemPalette_ : MakePalette(Qt::black, Qt::white, Qt::black, Qt::cyan);
    QApplication::setPalette(changedWhileRunning ? other : palette);
    startTest();
    if (QTest::currentTestFailed())
        return;
    if (changedWhileRunning) {
        QApplication::setPalette(palette);
        QCoreApplication::processEvents();   // the windows hear of it through the event loop
    }

    struct Case {
        const char *name;
        TextOnBackground shown;
        QColor design;
        QPalette::ColorRole darkRole;
    };
    AboutDialog &about = SharedAboutDialog();
    const Case cases[] = {
        {"edtMiddle", Colors(form().edtMiddle->lineEdit(), QPalette::Text, QPalette::Base), Navy, QPalette::Link},
        {"labUpdateLink", Colors(form().Help().labUpdateLink, QPalette::WindowText, QPalette::Window), Navy, QPalette::Link},
        {"labAutor", Colors(about.labAutor, QPalette::WindowText, QPalette::Window), Navy, QPalette::Link},
        {"labVersion", Colors(about.labVersion, QPalette::WindowText, QPalette::Window), Black, QPalette::WindowText},
    };
    for (const Case &c : cases) {
        const QByteArray where = QByteArray(c.name) + ": " + c.shown.text.name().toLatin1() + " on " + c.shown.background.name().toLatin1();
        if (IsDarkPalette(palette)) {
            QVERIFY2(c.shown.text == palette.color(c.darkRole), where);
            QVERIFY2(Contrast(c.shown.text, c.shown.background) >= 3.0, where);
        } else {
            QVERIFY2(c.shown.text == c.design, where);
            QVERIFY2(Contrast(c.shown.text, c.shown.background) >= 4.5, where);
        }
    }
}

void tst_Appearance::cellToMendReadsAndStandsOut_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("Breeze light") << BreezeLight();
    QTest::newRow("Breeze dark") << BreezeDark();
    QTest::newRow("Adwaita dark") << AdwaitaDark();
    QTest::newRow("the style's own") << QApplication::style()->standardPalette();
}

// The palette's text reads on the mark, which is red as a warning is, not
// the selection's colour.
void tst_Appearance::cellToMendReadsAndStandsOut()
{
    QFETCH(QPalette, palette);
    const QColor background = ProblemBackground(palette);
    const QByteArray where = background.name().toLatin1();
    QVERIFY2(Contrast(palette.color(QPalette::Text), background) >= 4.5, where);
    QVERIFY2(background != palette.color(QPalette::Highlight) && background != palette.color(QPalette::Base), where);
    QVERIFY2(background.hsvSaturation() > 0 && (background.hsvHue() <= 20 || background.hsvHue() >= 340), where);
}

void tst_Appearance::printoutOnPaper_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("cells");
    QTest::addColumn<QColor>("fixedCells");
    // On a dark theme: the table's colours on the style's light palette.
    const QColor lightGrey("#efefef");
    QTest::newRow("Breeze dark") << BreezeDark() << QColor(Qt::black) << QColor(Qt::white) << lightGrey;
    QTest::newRow("Adwaita dark") << AdwaitaDark() << QColor(Qt::black) << QColor(Qt::white) << lightGrey;
    QTest::newRow("light theme kept") << BreezeLight() << QColor("#232629") << QColor("#fcfcfc") << QColor("#eff0f1");
}

// Paper is white: the printout, the preview and the PDF file draw with
// light colours whatever the screen's theme, while the screen follows it.
void tst_Appearance::printoutOnPaper()
{
    QFETCH(QPalette, palette);
    QFETCH(QColor, text);
    QFETCH(QColor, cells);
    QFETCH(QColor, fixedCells);
    QApplication::setPalette(palette);
    startTest();
    if (QTest::currentTestFailed())
        return;

    const PrintableGradeTable table(*form().Result().tblResult);
    QCOMPARE(table.Font().color, text);
    QCOMPARE(table.Color(), cells);
    QCOMPARE(table.FixedColor(), fixedCells);
    QCOMPARE(form().Result().tblResult->palette().color(QPalette::Base), palette.color(QPalette::Base));
}

// A control that shows no text of its own (a picture, a field, a table, a
// page control) still tells a screen reader what it is; a captioned button
// or group is named by its caption, a caption broken in two lines as one.
void tst_Appearance::everyControlHasAName()
{
    startTest();
    static const QRegularExpression Control(QStringLiteral("^(btn|cbx|edt|rdb|tbl|txt|memo|pc|img)[A-Z]"));
    QStringList unnamed;
    for (QWidget *form : {static_cast<QWidget *>(&form()), static_cast<QWidget *>(&SharedAboutDialog())}) {
        for (QWidget *widget : form->findChildren<QWidget *>()) {
            if (!Control.match(widget->objectName()).hasMatch() || widget->isHidden())
                continue;
            QString caption;
            if (const auto *button = qobject_cast<QAbstractButton *>(widget))
                caption = button->text();
            else if (const auto *group = qobject_cast<QGroupBox *>(widget))
                caption = group->title();
            if (caption.isEmpty() && widget->accessibleName().isEmpty()) {
                unnamed << widget->objectName();
                continue;
            }
            // On Linux Qt names a combo box by its current text and reports
            // the name set here through the label relation instead.
            if (qobject_cast<QComboBox *>(widget))
                continue;
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
            QVERIFY(accessible);
            QCOMPARE(accessible->text(QAccessible::Name),
                     caption.isEmpty() ? widget->accessibleName() : QString(caption).remove(u'&').replace(u'\n', u' '));
        }
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
}

// Drawn at 125 %, 150 % or 200 %, every picture comes from a source at least
// that big, never from the small one blown up.
void tst_Appearance::picturesAreSharp()
{
    startTest();
    QStringList blurred;
    for (QWidget *form : {static_cast<QWidget *>(&form()), static_cast<QWidget *>(&SharedAboutDialog())}) {
        for (const Picture &picture : Pictures(form)) {
            for (const qreal scale : {1.25, 1.5, 2.0}) {
                const QSize drawn = picture.icon.actualSize(picture.size) * scale;
                if (picture.icon.pixmap(picture.size, scale).size() != drawn)
                    blurred << QStringLiteral("%1 at %2").arg(picture.owner).arg(scale);
            }
        }
    }
    QVERIFY2(blurred.isEmpty(), qPrintable(blurred.join(QStringLiteral(", "))));
}

QTEST_MAIN(tst_Appearance)
#include "tst_appearance.moc"
