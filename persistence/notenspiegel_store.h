// What the Notenspiegel window keeps between runs, in a section of its own
// beside the settings and the favorites: its place on the screen, the
// folders last used, the notice rule and the columns chosen for other
// programs' exports, the title of the last test, the result slips' choices.
// Never the class's names or points, nor a header line.
#pragma once

#include "remembered_columns.h"
#include "notice_rule.h"
#include "slip_options.h"

#include <QRect>
#include <QString>

#include <optional>

namespace zensurex {

struct NotenspiegelPlace {
    std::optional<QRect> geometry;   // outer position and size; none before the first close
    QString listFolder;              // where the last CSV file was opened or saved
    QString pdfFolder;               // where the last PDF file was saved
    NoticeRule noticeRule = NoticeRule::MoreThanThird;
    QList<RememberedColumns> rememberedColumns;   // the latest first
    QString title;                   // the test's, as last typed; empty when none was
    SlipOptions slipOptions;         // as last chosen in "Rückmeldungen"
};

NotenspiegelPlace LoadNotenspiegelPlace();
// Throws StoreError when the store cannot be written.
void SaveNotenspiegelPlace(const NotenspiegelPlace &place);

} // namespace zensurex
