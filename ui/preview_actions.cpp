/*
 * Finds a button of Qt's print preview by comparing the caption of each toolbar action with the
 * text Qt itself would show.
 */
#include "preview_actions.h"

#include <QAction>
#include <QPrintPreviewDialog>
#include <QToolBar>

namespace zensurex {

namespace {

QAction *ToolBarAction(QPrintPreviewDialog &dialog, const QString &text)
{
    for (QToolBar *bar : dialog.findChildren<QToolBar *>())
        for (QAction *action : bar->actions())
            if (action->text() == text)
                return action;
    return nullptr;
}

} // namespace

QAction *PreviewPrintAction(QPrintPreviewDialog &dialog)
{
    // Translated in the dialog's own context, the text matches the caption in whichever language
    // is loaded for Qt.
    return ToolBarAction(dialog, QPrintPreviewDialog::tr("Print"));
}

QAction *PreviewPageSetupAction(QPrintPreviewDialog &dialog)
{
    return ToolBarAction(dialog, QPrintPreviewDialog::tr("Page setup"));
}

} // namespace zensurex
