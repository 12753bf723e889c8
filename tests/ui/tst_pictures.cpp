// The pictures of the forms and of the style come without Qt's image-format
// plugins: the program shows its first page with none loaded, every picture
// a form names is shown with its sizes, and what the style draws itself
// looks as the style it wraps draws it.
#include "ui_fixture.h"

#include "about_dialog.h"

#include <QAction>
#include <QApplication>
#include <QDebug>
#include <QFile>
#include <QGroupBox>
#include <QMenu>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTest>

#include <memory>

using namespace zensurex;

namespace {

// The image-format plugins among the process's mapped libraries.
QStringList LoadedImagePlugins()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("/proc/self/maps unreadable")};
    QStringList plugins;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const QString path = QString::fromLocal8Bit(line.mid(line.indexOf('/')));
        if (path.contains(QLatin1String("/imageformats/")) && !plugins.contains(path))
            plugins << path;
    }
    return plugins;
}

// The icon the user sees for object, a part of form.
QIcon ShownIcon(QWidget &form, QObject &object)
{
    if (&object == &form)
        return form.windowIcon();
    if (auto *page = qobject_cast<QWidget *>(&object)) {
        QWidget *stack = page->parentWidget();
        if (auto *pages = stack ? qobject_cast<QTabWidget *>(stack->parentWidget()) : nullptr)
            return pages->tabIcon(pages->indexOf(page));
    }
    if (auto *button = qobject_cast<QAbstractButton *>(&object))
        return button->icon();
    if (auto *menu = qobject_cast<QMenu *>(&object))
        return menu->icon();
    if (auto *action = qobject_cast<QAction *>(&object))
        return action->icon();
    return {};
}

QList<QSize> Squares(std::initializer_list<int> sides)
{
    QList<QSize> sizes;
    for (const int side : sides)
        sizes << QSize(side, side);
    return sizes;
}

} // namespace

class tst_Pictures : public UiFixture {
    Q_OBJECT

private slots:
    void initTestCase() { startSuite(); }
    void init() { startTest(); }
    void cleanup() { finishTest(); }

    // First: the later tests read pictures the way Qt's styles do.
    void startsWithoutImagePlugins();
    void extensionChevrons_data();
    void extensionChevrons();
    void namedPicturesShown_data();
    void namedPicturesShown();
    void groupBoxAsTheWrappedStyle_data();
    void groupBoxAsTheWrappedStyle();
};

// Loading the plugins costs the first window a good part of its start-up
// time and memory; a picture read by file name, or a style picture that
// the program's style does not make itself, loads them all.
void tst_Pictures::startsWithoutImagePlugins()
{
    (void)form().grab();   // the first page painted, its group box frames included
    QCOMPARE(LoadedImagePlugins(), QStringList());
}

void tst_Pictures::extensionChevrons_data()
{
    QTest::addColumn<int>("icon");
    QTest::newRow("menu bar, tool bar") << int(QStyle::SP_ToolBarHorizontalExtensionButton);
    QTest::newRow("vertical tool bar") << int(QStyle::SP_ToolBarVerticalExtensionButton);
}

// Sharp up to 200 %, in the text colour of the palette.
void tst_Pictures::extensionChevrons()
{
    QFETCH(int, icon);
    const QIcon chevrons = QApplication::style()->standardIcon(QStyle::StandardPixmap(icon), nullptr, &form());
    QVERIFY(!chevrons.isNull());
    const QList<QSize> sizes = chevrons.availableSizes();
    QVERIFY2(sizes.contains(QSize(16, 16)) && sizes.contains(QSize(32, 32)), qPrintable(QDebug::toString(sizes)));

    const QColor text = form().palette().color(QPalette::ButtonText);
    const QImage big = chevrons.pixmap(QSize(32, 32), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
    bool inked = false;
    for (int y = 0; y < big.height() && !inked; ++y) {
        for (int x = 0; x < big.width() && !inked; ++x)
            inked = big.pixel(x, y) == text.rgba();
    }
    QVERIFY(inked);
}

void tst_Pictures::namedPicturesShown_data()
{
    QTest::addColumn<bool>("about");
    QTest::newRow("main window") << false;
    QTest::newRow("About dialog") << true;
}

// A picture comes at 16 and 32 pixels (drawn at 100 % and scaled down from
// the big one at 125 % to 200 %); a window icon from 16 to 64.
void tst_Pictures::namedPicturesShown()
{
    QFETCH(bool, about);
    QWidget &form = about ? static_cast<QWidget &>(SharedAboutDialog()) : UiFixture::form();
    QObjectList objects = form.findChildren<QObject *>();
    objects.prepend(&form);
    QStringList wrong;
    for (QObject *object : std::as_const(objects)) {
        const QString picture = object->property("picture").toString();
        if (picture.isEmpty())
            continue;
        const QList<QSize> shown = ShownIcon(form, *object).availableSizes();
        for (const QSize &size : object == &form ? Squares({16, 22, 24, 32, 48, 64}) : Squares({16, 32})) {
            if (!shown.contains(size)) {
                wrong << QStringLiteral("%1 (%2): %3").arg(object->objectName(), picture, QDebug::toString(shown));
                break;
            }
        }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral(", "))));
}

void tst_Pictures::groupBoxAsTheWrappedStyle_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("checkable");
    QTest::newRow("with a title") << QStringLiteral("Punkte") << false;
    QTest::newRow("with a check box") << QString() << true;
    QTest::newRow("bare") << QString() << false;
}

// The frame the program's style draws from Fusion's picture lies where
// Fusion itself draws it.
void tst_Pictures::groupBoxAsTheWrappedStyle()
{
    QFETCH(QString, title);
    QFETCH(bool, checkable);
    const auto *programStyle = qobject_cast<QProxyStyle *>(QApplication::style());
    QVERIFY(programStyle);
    const std::unique_ptr<QStyle> wrapped(QStyleFactory::create(programStyle->baseStyle()->name()));
    QVERIFY(wrapped);

    QGroupBox box(title);
    box.setCheckable(checkable);
    box.resize(120, 80);
    const QImage drawn = box.grab().toImage();
    box.setStyle(wrapped.get());
    QCOMPARE(drawn, box.grab().toImage());
}

QTEST_MAIN(tst_Pictures)
#include "tst_pictures.moc"
