#!/usr/bin/env python3
"""Prints a workbook as openpyxl reads it, as JSON: per sheet its name, the
frozen cell, the column widths and every row's cells as [type, value, bold]."""
import json
import sys

import openpyxl

book = openpyxl.load_workbook(sys.argv[1])
sheets = []
for sheet in book.worksheets:
    rows = [[[cell.data_type, cell.value, bool(cell.font.b)] for cell in row] for row in sheet.iter_rows()]
    widths = {letter: dimension.width for letter, dimension in sheet.column_dimensions.items()}
    sheets.append({"name": sheet.title, "freeze": sheet.freeze_panes, "widths": widths, "rows": rows})
json.dump(sheets, sys.stdout, ensure_ascii=False)
