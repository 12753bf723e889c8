// Spreadsheet cells as the teacher sees them in Excel or LibreOffice:
// numbers, dates and truth values as text, whichever program wrote the file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zensurex {

// How a cell's number format shows its number.
enum class NumberShape { Plain, Percent, Date, DateTime, Time };

// Excel's built-in number formats by id: 9 and 10 percent, 14 to 22 and
// 45 to 47 dates and times.
NumberShape ShapeOfBuiltinFormat(int id);
// A format code ("DD.MM.YYYY", "0.0%", "[h]:mm"): d or y make a date, h or
// s a time, m alone a month; quoted text, [brackets] and escaped characters aside.
NumberShape ShapeOfFormatCode(std::string_view code);

// Up to 15 significant digits, as Excel shows a number: "12", "7,5" for
// 7.4999999999999991, "-0,125"; an exponent only from 1E+15 and below 1E-10.
std::string NumberCellText(double value, char decimalSeparator);

// A number as its format shows it: "50 %", "12.03.2026", "12.03.2026 08:30",
// "08:30". Dates count days from 30.12.1899 (Excel's 29.02.1900 included),
// or from 01.01.1904 in a workbook that says so; a number outside the days
// Excel shows as a date stays a number.
std::string ShapedNumberText(double value, NumberShape shape, bool from1904, char decimalSeparator);

// An ISO 8601 date, "2026-03-12" or "2026-03-12T08:30:00", as "12.03.2026"
// or "12.03.2026 08:30"; nullopt for anything else.
std::optional<std::string> IsoDateText(std::string_view iso);

// "WAHR" or "FALSCH", as German Excel shows a truth value.
std::string TruthText(bool value);

} // namespace zensurex
