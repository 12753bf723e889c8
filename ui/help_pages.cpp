/*
 * Adds a tab for each entry of FeaturePages to a given tab widget and brings one of them to the
 * front by name. The two functions share no state but the object name that PageObjectName builds,
 * so a page can be shown only after it was added to the same widget.
 */
#include "help_pages.h"

#include "help_text.h"

#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace zensurex {

namespace {

// The name serves as resource name and as part of the object names, so no two entries may share
// it.
struct FeaturePage {
    const char *name;      // the text's resource, ":/help/<name>.txt"
    const char *caption;
};

// In the order a teacher meets them.
constexpr FeaturePage FeaturePages[] = {
    {"prozentschluessel", "Prozentschlüssel"},
    {"notenspiegel", "Notenspiegel"},
    {"klassenlisten", "Klassenlisten"},
    {"aufgaben", "Aufgaben"},
    {"rueckmeldungen", "Rückmeldungen"},
    {"hinweisregel", "Hinweis"},
    {"arbeiten", "Arbeiten"},
    {"uebersicht", "Übersicht"},
};

QString PageObjectName(const QString &name)
{
    return QStringLiteral("tabHelp_") + name;
}

} // namespace

void AddFeatureHelpPages(QTabWidget &pages, const QPlainTextEdit &like, int before)
{
    // The icon of the pages that explain a way of working.
    const QIcon icon = pages.tabIcon(pages.indexOf(like.parentWidget()) + 1);
    // Goes up with each insertion; a fixed index would put the pages in reverse order.
    int index = before;
    for (const FeaturePage &feature : FeaturePages) {
        const QString name = QString::fromLatin1(feature.name);
        const QString caption = QString::fromUtf8(feature.caption);
        auto *page = new QWidget;
        page->setObjectName(PageObjectName(name));
        auto *layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
        auto *memo = new QPlainTextEdit(page);
        memo->setObjectName(QStringLiteral("memo_") + name);
        memo->setAccessibleName(QStringLiteral("Hilfe: ") + caption);
        memo->setFont(like.font());
        memo->setLineWrapMode(like.lineWrapMode());
        layout->addWidget(memo);
        // The filler waits for the memo's first show event, so it is set up before the page goes
        // into the tabs.
        FillHelpTextWhenShown(memo, name);
        pages.insertTab(index++, page, icon, caption);
    }
}

bool ShowHelpPage(QTabWidget &pages, const QString &name)
{
    // Looks through all descendants, because the pages are children of the tab widget's inner
    // stack. An unknown name leaves the current tab as it is.
    QWidget *page = pages.findChild<QWidget *>(PageObjectName(name));
    if (!page)
        return false;
    pages.setCurrentWidget(page);
    return true;
}

} // namespace zensurex
