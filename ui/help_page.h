// The main window's help page: the original pages, the pages of the
// features that came after them (each a text from the resources in a page
// like theirs, before "Update"), and "Update" with the program's links.
// The window makes it when it is first shown, not at the program's start.
#pragma once

#include "ui_help_page.h"

#include <QWidget>

namespace zensurex {

class HelpPage : public QWidget, public Ui::HelpPage {
    Q_OBJECT

public:
    // Made inside parent, so that it takes the parent's font as it is made.
    explicit HelpPage(QWidget *parent);

    // Brings the page of the resource text name ("notenspiegel") to the
    // front; false when there is none.
    bool ShowPage(const QString &name);

signals:
    void websiteClicked();
    void updateLinkClicked();
    void emailClicked();
};

} // namespace zensurex
