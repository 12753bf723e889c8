# Writes klasse_openpyxl.xlsx for tst_spreadsheet_file with python3-openpyxl. LibreOffice wrote the
# other two from klasse.fods: soffice --headless --convert-to xlsx klasse.fods (and --convert-to ods).
import datetime, openpyxl
book = openpyxl.Workbook()
sheet = book.active
sheet.title = "Klasse 7b"
sheet.append(["Name", "Geburtstag", "Punkte", "Anteil", "Nachschreiben"])
rows = [("Müller, Jürgen", datetime.date(2011, 2, 1), "=20+30.5", 0.84, False),
        ("Özdemir, Cem", datetime.date(2010, 11, 13), "12", None, True),
        ("Weiß, Anna", datetime.date(2011, 6, 24), 7.4999999999999991, None, None)]
for row in rows:
    sheet.append(row)
for r in range(2, 5):
    sheet.cell(r, 2).number_format = "DD.MM.YYYY"
sheet.cell(2, 4).number_format = "0%"
notes = book.create_sheet("Notizen")
notes.append(["Elternabend", datetime.datetime(2026, 3, 12, 19, 30)])
book.create_sheet("Leer")
book.save("klasse_openpyxl.xlsx")
