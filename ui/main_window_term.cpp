// MainWindow and the term overview: its window, a document of its own.
#include "main_window.h"

#include "term_document.h"
#include "term_window.h"

#include <QFileInfo>

namespace zensurex {

void MainWindow::ShowTermOverview()
{
    TermWindow &window = TermOverviewWindow();
    window.show();
    window.raise();
    window.activateWindow();
}

TermWindow &MainWindow::TermOverviewWindow()
{
    // The window is made on first use, so the connect runs once and one help request calls
    // ShowHelp once. As its parent, the main window deletes it.
    if (!termOverview_) {
        termOverview_ = new TermWindow(this);
        connect(termOverview_, &TermWindow::helpRequested, this, &MainWindow::ShowHelp);
    }
    return *termOverview_;
}

// True means only that the suffix matched, whatever became of the loading.
bool MainWindow::OpenIfTermOverview(const QString &fileName)
{
    // QFileInfo::suffix gives the part after the last dot, without the dot.
    if (QFileInfo(fileName).suffix().compare(QString::fromLatin1(kTermFileSuffix), Qt::CaseInsensitive) != 0)
        return false;
    ShowTermOverview();
    TermOverviewWindow().OpenFile(fileName);
    return true;
}

} // namespace zensurex
