// The two buttons of Qt's print preview the program replaces: found by
// their captions, as Qt gives them no names.
#pragma once

class QAction;
class QPrintPreviewDialog;

namespace zensurex {

// nullptr when this Qt version has no such button.
QAction *PreviewPrintAction(QPrintPreviewDialog &dialog);
QAction *PreviewPageSetupAction(QPrintPreviewDialog &dialog);

} // namespace zensurex
