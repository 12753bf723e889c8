/*
 * Builds a form while a font filter listens, then adds pictures and palette colours once the
 * widgets exist.
 */
#include "designed_form.h"

#include "design_colors.h"
#include "design_fonts.h"
#include "pictures.h"

namespace zensurex {

void BuildDesignedForm(QWidget &form, const std::function<void()> &setupUi)
{
    {
        const DesignFontSizes fonts;
        setupUi();
    }
    ShowPictures(form);
    FollowSystemPalette(&form);
}

} // namespace zensurex
