/*
 * Sets up the help page from its designed form and adds one tab per entry of FeaturePages in front
 * of the update tab. Each memo only gets a filler here; its text is loaded when the memo is first
 * shown. A tab is found again by an object name derived from its resource name, and clicks on the
 * links leave the page as signals for the window to act on.
 */
#include "help_page.h"

#include "appinfo.h"
#include "designed_form.h"
#include "help_text.h"
#include "label_click.h"

#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace zensurex {

namespace {

// The name also becomes part of the object names, so it has to be unique in the table; it is read
// as Latin-1, the caption as UTF-8.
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

// Used both when a page is made and when it is looked up, so the two cannot drift apart.
QString PageObjectName(const QString &name)
{
    return QStringLiteral("tabHelp_") + name;
}

// Adds the pages at index before, their texts in the font of like and
// filled when first shown.
void AddFeatureHelpPages(QTabWidget &pages, const QPlainTextEdit &like, int before)
{
    // The icon of the pages that explain a way of working.
    const QIcon icon = pages.tabIcon(pages.indexOf(like.parentWidget()) + 1);
    // Counting up keeps the table's order and pushes the page that stood here to the right: from
    // index 4, the eight pages take 4 to 11 and that page moves to 12.
    int index = before;
    for (const FeaturePage &feature : FeaturePages) {
        const QString name = QString::fromLatin1(feature.name);
        const QString caption = QString::fromUtf8(feature.caption);
        // Made without a parent; insertTab below hands it to the tab widget.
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
        FillHelpTextWhenShown(memo, name);
        pages.insertTab(index++, page, icon, caption);
    }
}

} // namespace

HelpPage::HelpPage(QWidget *parent) : QWidget(parent)
{
    BuildDesignedForm(*this, [this] { setupUi(this); });
    // Only the tabs show the hand; the pages keep their own cursors.
    pcHelp->tabBar()->setCursor(Qt::PointingHandCursor);
    labName->setText(QString::fromUtf8(appinfo::TitleLine));
    labName->adjustSize();
    labUpdateLink->adjustSize();
    FillHelpTextWhenShown(memoEinleitung, QStringLiteral("einleitung"));
    FillHelpTextWhenShown(memoEigeneEingabe, QStringLiteral("eigene_eingabe"));
    FillHelpTextWhenShown(memoGleichverteilt, QStringLiteral("gleichverteilt"));
    // The index is taken before the first insertion, so the new pages end up directly in front of
    // tabUpdate.
    AddFeatureHelpPages(*pcHelp, *memoEinleitung, pcHelp->indexOf(tabUpdate));
    connect(btnWebsite, &QToolButton::clicked, this, &HelpPage::websiteClicked);
    connect(new LabelClick(labUpdateLink), &LabelClick::clicked, this, &HelpPage::updateLinkClicked);
    connect(btnEmail, &QToolButton::clicked, this, &HelpPage::emailClicked);
}

bool HelpPage::ShowPage(const QString &name)
{
    // The search has to be recursive, as findChild is by default: a QTabWidget keeps its pages in
    // an inner stack, so they are not its direct children.
    QWidget *page = pcHelp->findChild<QWidget *>(PageObjectName(name));
    if (!page)
        return false;
    pcHelp->setCurrentWidget(page);
    return true;
}

} // namespace zensurex
