// The term overview as pages: the heading with the day, the overview's
// title, its categories with their weights, and the table of students,
// going on over pages below a repeated header row.
#pragma once

#include "print_command.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

namespace zensurex {

struct TermPage {
    QString title;              // the overview's; none when empty
    QStringList categories;     // "Schriftlich: Gewicht 2", a line each
    std::vector<QStringList> rows;   // the table's header first, then a row per student
    QDate date;                 // the day of printing; none when not valid
};

void DrawTermPage(const TermPage &page, PrintCanvas &canvas);
// On the printer, then the confirmation; errors propagate before it and nothing half-printed goes out.
void PrintTermPage(const TermPage &page, PrintCanvas &printer, const ShowMessageFn &showMessage);
// Replaces the file with the pages as an A4 PDF.
void SaveTermPdf(const TermPage &page, const QString &fileName);

} // namespace zensurex
