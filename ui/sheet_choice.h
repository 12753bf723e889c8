// The choice of sheet when a spreadsheet holds several with content: the
// first one preselected, as the spreadsheet program opens it.
#pragma once

#include <QString>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace zensurex {

// The chosen sheet's index in names; nullopt when the teacher cancels.
std::optional<std::size_t> AskSheet(QWidget *parent, const QString &fileName, const std::vector<std::string> &names);

} // namespace zensurex
