// The main window's first appearance on a real X display with a window
// manager: it shows once, framed, at its final size and centred, and does
// not move or resize afterwards. Run by with_window_manager.sh.
#include "ui_fixture.h"

#include "frame_extents.h"

#include <QApplication>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QWindow>

#include <optional>

using namespace zensurex;

namespace {

// The main window's client rectangle and the frame the window manager
// reports, as they are when the window is first on the screen.
class FirstSight : public QObject {
public:
    std::optional<QRect> client;
    std::optional<QMargins> frame;

    void forget()
    {
        client.reset();
        frame.reset();
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Expose || client)
            return false;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            auto *main = qobject_cast<MainWindow *>(window);
            if (main && watched == main->windowHandle() && main->windowHandle()->isExposed()) {
                client = main->windowHandle()->geometry();
                frame = ReportedFrame(*main);
            }
        }
        return false;
    }
};

} // namespace

class tst_WindowPlacement : public UiFixture {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"), "needs an X display with a window manager");
        qApp->installEventFilter(&sight_);
        startSuite();
    }
    void cleanup() { finishTest(); }

    void shownOnceInPlace_data();
    void shownOnceInPlace();

private:
    FirstSight sight_;
};

void tst_WindowPlacement::shownOnceInPlace_data()
{
    QTest::addColumn<QSize>("stored");   // the outer size in the store; none when empty
    QTest::newRow("first run: the designed client size") << QSize();
    QTest::newRow("the stored outer size") << QSize(600, 700);
}

void tst_WindowPlacement::shownOnceInPlace()
{
    QFETCH(QSize, stored);

    sight_.forget();
    startTest();
    if (stored.isValid()) {
        QSettings store(QStringLiteral("Veltrano"), QStringLiteral("Zensurex"));
        store.setValue(QStringLiteral("Width"), QString::number(stored.width()));
        store.setValue(QStringLiteral("Height"), QString::number(stored.height()));
        store.sync();
        sight_.forget();
        startAgain();
    }
    QTRY_VERIFY(sight_.client);
    QVERIFY2(sight_.frame && !sight_.frame->isNull(), "the window manager had not framed the window");
    const QRect framed = sight_.client->marginsAdded(*sight_.frame);
    if (stored.isValid())
        QCOMPARE(framed.size(), stored);
    else
        QCOMPARE(sight_.client->size(), QSize(456, 491));
    const QRect screen = form().screen()->availableGeometry();
    QVERIFY((framed.center() - screen.center()).manhattanLength() <= 2);

    QVERIFY(QTest::qWaitForWindowActive(&form()));
    QCoreApplication::processEvents();
    QCOMPARE(form().windowHandle()->geometry(), *sight_.client);
}

QTEST_MAIN(tst_WindowPlacement)
#include "tst_window_placement.moc"
