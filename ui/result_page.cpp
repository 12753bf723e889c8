/*
 * Builds the page by running the generated setupUi() through BuildDesignedForm().
 */
#include "result_page.h"

#include "designed_form.h"

namespace zensurex {

ResultPage::ResultPage(QWidget *parent) : QWidget(parent)
{
    BuildDesignedForm(*this, [this] { setupUi(this); });
}

} // namespace zensurex
