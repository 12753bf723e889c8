// The window's print preview, PDF file and spreadsheet copy: the PDF of
// the 60-point table at each print size read back with poppler, the
// preview's page against the PDF's, the file errors, the remembered
// folder, and what the table copy puts on the clipboard. There is no
// default printer here: the tests' print system address leads nowhere.
#include "ui_fixture.h"

#include "pdf_export.h"
#include "preview_actions.h"
#include "print_grid.h"
#include "printable_grade_table.h"
#include "printer_canvas.h"
#include "result_page.h"
#include "table_copy.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QLineEdit>
#include <QMimeData>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

using namespace zensurex;

namespace {

// Waits up to 60 seconds for the program. A timeout, a failed start or a non-zero exit code comes
// back as the text "<pdfinfo failed>" or the like, not as a separate status, so the caller's
// content check fails and prints that text.
QString Run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QStringLiteral("<%1 failed>").arg(program);
    // Standard output only; what a tool writes to its error stream is not in the result.
    return QString::fromUtf8(process.readAllStandardOutput());
}

// With -singlefile, pdftoppm writes exactly prefix plus ".png", without a page number, so the name
// read back is known. At 40 dots per inch an A4 page is about 331 by 468 pixels. Run's result is
// dropped; if no picture was written, the returned image is null, which the caller has to check.
QImage PageImage(const QString &pdf, const QString &prefix)
{
    Run(QStringLiteral("pdftoppm"), {"-r", "40", "-png", "-singlefile", pdf, prefix});
    return QImage(prefix + QStringLiteral(".png"));
}

} // namespace

class tst_WindowExport : public UiFixture {
    Q_OBJECT

private slots:
    void initTestCase() { startSuite(); }
    // Qt Test calls init and cleanup around every data row, not just once for each test method.
    void init() { startTest(); }
    void cleanup() { finishTest(); }

    void menuItems_data();
    void menuItems();
    void pdfAtEachPrintSize_data();
    void pdfAtEachPrintSize();
    void pdfNotSaved_data();
    void pdfNotSaved();
    void pdfFolderIsRemembered();
    void previewShowsThePdfPage();
    void copyTable();

private:
    void calculate60();
    // Answers the next file dialog with fileName (cancels with an empty
    // one) and returns the file the dialog offered first.
    QString savePdfAs(const QString &fileName);
};

// Seven rows are the header and the grades 1 to 6. A failed QCOMPARE returns from this helper
// only; the calling test is marked as failed but runs on.
void tst_WindowExport::calculate60()
{
    form().edtMaxPoints->setValue(60);
    form().cbxAdditionalSteps->setChecked(false);
    form().btnCalculate->click();
    QCOMPARE(form().Result().tblResult->rowCount(), 7);
}

// The dialog opens and closes inside trigger(), so the answer must be in place before it, and the
// offered name is known right after it. The answerer is taken away again before offered, whose
// address was handed out, goes out of scope.
QString tst_WindowExport::savePdfAs(const QString &fileName)
{
    QString offered;
    answerFileDialogs(fileName, &offered);
    form().mniSavePdf->trigger();
    SetDialogAnswerer({});
    return offered;
}

// Each row names an action, its menu and the action that must stand directly above it, all by
// object name.
void tst_WindowExport::menuItems_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("hint");
    QTest::newRow("preview") << "mniPrintPreview" << "mnuFile" << "mniPrint" << "Druck&vorschau…"
                             << "Druckvorschau der aktuellen Berechnung";
    QTest::newRow("pdf") << "mniSavePdf" << "mnuFile" << "mniPrintPreview" << "Als &PDF speichern…"
                         << "Die aktuelle Berechnung als PDF-Datei speichern";
    QTest::newRow("table") << "mniCopyTable" << "mnuEdit" << "mniCopyPicture" << "Kopieren (&Tabelle)"
                           << "Die aktuelle Berechnung als Tabelle in die Zwischenablage kopieren";
}

void tst_WindowExport::menuItems()
{
    QFETCH(QString, name);
    QFETCH(QString, menu);
    QFETCH(QString, after);
    QFETCH(QString, caption);
    QFETCH(QString, hint);

    auto *item = form().findChild<QAction *>(name);
    QVERIFY(item);
    QCOMPARE(item->text(), caption);
    QCOMPARE(item->statusTip(), hint);
    const QList<QAction *> actions = form().findChild<QMenu *>(menu)->actions();
    const int at = actions.indexOf(item);
    // Rules out both -1, an item missing from this menu, and 0, an item with nothing above it, so
    // that at - 1 is a valid index.
    QVERIFY(at > 0);
    QCOMPARE(actions[at - 1]->objectName(), after);
}

void tst_WindowExport::pdfAtEachPrintSize_data()
{
    QTest::addColumn<double>("size");
    QTest::newRow("Ganze Seite") << 1.0;
    QTest::newRow("75%") << 0.75;
    QTest::newRow("50%") << 0.5;
    QTest::newRow("33%") << 0.33;
}

// Checks the file in three steps: page count and paper with pdfinfo, the text of the cells with
// pdftotext, then the position of one word, which shows that the print size scaled the grid.
void tst_WindowExport::pdfAtEachPrintSize()
{
    QFETCH(double, size);
    calculate60();
    form().SetPrintSize(size);
    const QString pdf = files.filePath(QStringLiteral("schluessel.pdf"));
    savePdfAs(pdf);
    QVERIFY(boxes.isEmpty());

    const QString info = Run(QStringLiteral("pdfinfo"), {pdf});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
    // A4 is 595.28 by 841.89 points, so the height may be printed as 841 or 842, with or without
    // decimals.
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)"))),
             qPrintable(info));
    const QString text = Run(QStringLiteral("pdftotext"), {"-layout", pdf, "-"});
    const PrintableGradeTable table(*form().Result().tblResult);
    // Cells are compared without their padding, since "  50,5" need not keep its leading spaces in
    // the extracted text. An empty remark is found in any text and so checks nothing.
    for (int row = 0; row < table.RowCount(); ++row)
        for (int col = 0; col < table.ColCount(); ++col)
            QVERIFY2(text.contains(table.Cell(col, row).trimmed()), qPrintable(table.Cell(col, row)));

    // "Note" starts one inner margin right of the header cell's left edge
    // and lies inside the cell. The page's origin is the printable area,
    // 10 pt in, and the print geometry adds that offset once more, as the
    // printout on paper does.
    const QString boxes = Run(QStringLiteral("pdftotext"), {"-bbox", pdf, "-"});
    // Captures the left, top and bottom edge of the word, in points from the page's top left
    // corner. The string searched is the local boxes, which hides the fixture's list of message
    // boxes from here on.
    const QRegularExpressionMatch note = QRegularExpression(
        QStringLiteral("xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"[\\d.]+\" yMax=\"([\\d.]+)\">Note<")).match(boxes);
    QVERIFY2(note.hasMatch(), qPrintable(boxes));
    // A printer without a file name, made only to read the metrics the expected positions are
    // computed from.
    const DeviceCaps caps = PrinterCaps(*NewPdfPrinter(QString()));
    QCOMPARE(caps.dpiX, 1200);
    QCOMPARE(caps.offsetX, 167);   // 10 pt
    QCOMPARE(caps.offsetY, 167);
    // Turns device dots, counted from the printable area, into points on the page. The offset of
    // 167 dots gives 10 + 10.02 = 20.02, so the 10 points count twice.
    const auto points = [](int dots) { return 10 + dots * 72.0 / 1200; };
    const int left = caps.offsetX + 1 + ScaleToDevice(50, 1200, size);
    const double textLeft = points(left + ScaleToDevice(3, 1200, size));
    // The horizontal distance serves for the top edge too, because both offsets were just checked
    // to be 167.
    const double cellTop = points(left);
    // 24 is the height of a table row before scaling.
    const double cellBottom = points(left + ScaleToDevice(24, 1200, size));
    QVERIFY2(qAbs(note.captured(1).toDouble() - textLeft) < 1.0, qPrintable(note.captured(0)));
    QVERIFY2(note.captured(2).toDouble() > cellTop, qPrintable(note.captured(0)));
    QVERIFY2(note.captured(3).toDouble() < cellBottom, qPrintable(note.captured(0)));
}

void tst_WindowExport::pdfNotSaved_data()
{
    // Relative to the test's folder; a plain file name is writable.
    QTest::addColumn<QString>("where");
    QTest::newRow("under a file") << "datei.txt/schluessel.pdf";
    QTest::newRow("in a folder that is not there") << "fehlt/schluessel.pdf";
    QTest::newRow("print size 0, the store's value without a key") << "leer.pdf";
}

// The slash in the path decides which failure is meant: with one, the file cannot be written;
// without one, the path is fine and the print size is set to 0.
void tst_WindowExport::pdfNotSaved()
{
    QFETCH(QString, where);
    // An ordinary file under this name makes the path "datei.txt/schluessel.pdf" impossible, as a
    // file cannot hold another.
    QFile plain(files.filePath(QStringLiteral("datei.txt")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    calculate60();
    // A marker that must still be there at the end: a failed save may not replace the remembered
    // folder.
    form().PdfFolder = QStringLiteral("/vorher");
    const QString pdf = files.filePath(where);
    const bool noPage = !where.contains(u'/');
    if (noPage)
        form().SetPrintSize(0);

    // Has to come before the save, because the message box opens while the menu command is still
    // running.
    expectBox(QMessageBox::Ok);
    savePdfAs(pdf);

    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].icon, QMessageBox::Critical);
    // Only the start is compared, since the write error goes on with a reason after the colon.
    const QString message = noPage ? QStringLiteral("Bei der Druckgröße 0 bleibt die Seite leer; es wurde keine Datei gespeichert.")
                                   : QStringLiteral("Die Datei „%1“ konnte nicht gespeichert werden: ").arg(pdf);
    QVERIFY2(boxes[0].text.startsWith(message), qPrintable(boxes[0].text));
    QVERIFY(!QFile::exists(pdf));
    QCOMPARE(form().PdfFolder, QStringLiteral("/vorher"));
    // The failure must leave the calculated table alone; cell takes the column first, then the
    // row.
    QCOMPARE(form().Result().tblResult->cell(1, 1), QStringLiteral("  50,5"));
}

void tst_WindowExport::pdfFolderIsRemembered()
{
    calculate60();
    // The first offer is expected in the documents folder if it exists, otherwise in the home
    // folder.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString start = QDir(documents).exists() ? documents : QDir::homePath();
    QCOMPARE(savePdfAs(QString()), start + QStringLiteral("/Punkteverteilung.pdf"));
    QVERIFY(form().PdfFolder.isEmpty());   // cancelled: nothing kept

    QVERIFY(QDir(files.path()).mkpath(QStringLiteral("Klasse 7b")));
    const QString folder = files.filePath(QStringLiteral("Klasse 7b"));
    savePdfAs(folder + QStringLiteral("/Mathe.pdf"));
    QVERIFY(QFile::exists(folder + QStringLiteral("/Mathe.pdf")));
    // Only the folder is remembered, not the file name: after "Mathe.pdf" the offer is
    // "Punkteverteilung.pdf" again.
    QCOMPARE(savePdfAs(QString()), folder + QStringLiteral("/Punkteverteilung.pdf"));

    // The stored value is read after the window is closed, and the new window must then offer the
    // same folder from the store.
    form().close();
    QCOMPARE(storedValue(QStringLiteral("PDF_Ordner")), folder);
    startAgain();
    QCOMPARE(savePdfAs(QString()), folder + QStringLiteral("/Punkteverteilung.pdf"));
    QVERIFY(boxes.isEmpty());
}

// Saves the page through the menu, lets the open preview draw the same page into a second PDF,
// then compares both as pictures.
void tst_WindowExport::previewShowsThePdfPage()
{
    calculate60();
    form().SetPrintSize(0.75);
    const QString saved = files.filePath(QStringLiteral("gespeichert.pdf"));
    savePdfAs(saved);

    const QString previewed = files.filePath(QStringLiteral("vorschau.pdf"));
    // The checks on the preview run inside the answerer, so without this flag the test could pass
    // although no preview ever opened.
    bool shown = false;
    expectBox(QMessageBox::Ok);   // its print button: no default printer
    SetDialogAnswerer([&](QDialog &dialog) {
        auto *preview = qobject_cast<QPrintPreviewDialog *>(&dialog);
        if (!preview)
            return int(QDialog::Rejected);
        shown = true;
        // QCOMPARE and QVERIFY leave a function with a plain return, which a lambda returning int
        // does not allow. This inner one returns nothing, so a failed check skips the rest and the
        // dialog is still closed below.
        [&] {
            QCOMPARE(preview->windowTitle(), QStringLiteral("Druckvorschau – kein Standard-Drucker gewählt"));
            QAction *setup = PreviewPageSetupAction(*preview);
            QVERIFY(setup && !setup->isVisible());
            auto *widget = preview->findChild<QPrintPreviewWidget *>();
            QVERIFY(widget);
            // Makes the widget lay out its pages now, so that the count is that of the finished
            // preview.
            widget->updatePreview();
            QCOMPARE(widget->pageCount(), 1);
            // The preview's own drawing, sent to a PDF file.
            const auto printer = NewPdfPrinter(previewed);
            // Has the dialog's own paint handler draw on the PDF printer. The printer is gone when
            // the inner lambda ends, before the file is read.
            emit preview->paintRequested(printer.get());
            QAction *print = PreviewPrintAction(*preview);
            QVERIFY(print);
            print->trigger();
            QCOMPARE(preview->result(), int(QDialog::Rejected));   // stays open after the error
        }();
        return int(QDialog::Rejected);
    });
    form().mniPrintPreview->trigger();
    QVERIFY(shown);

    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].text, QStringLiteral("Zur Zeit ist kein Standard-Drucker gewählt."));
    const QImage expected = PageImage(saved, files.filePath(QStringLiteral("gespeichert")));
    const QImage actual = PageImage(previewed, files.filePath(QStringLiteral("vorschau")));
    QVERIFY(!expected.isNull());
    // Two blank pages would also be equal, so the saved page is first shown to differ from plain
    // white.
    QImage blank(expected.size(), expected.format());
    blank.fill(Qt::white);
    QVERIFY(expected != blank);   // the table is there
    QCOMPARE(actual, expected);
}

void tst_WindowExport::copyTable()
{
    calculate60();
    GradeTableView *grid = form().Result().tblResult;
    // The model counts neither the header row nor the "Note" column, so its index (0, 2) is the
    // table's cell(3, 1).
    const QModelIndex index = grid->model()->index(0, 2);
    grid->setFocus();
    grid->setCurrentIndex(index);
    grid->edit(index);
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("sehr gut"));
    QTest::keyClick(editor, Qt::Key_Return);
    // Return commits the text only once the event loop runs, hence the retrying comparison.
    QTRY_COMPARE(grid->cell(3, 1), QStringLiteral("sehr gut"));

    form().mniCopyTable->trigger();
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data->hasText());
    QVERIFY(data->hasHtml());
    const QStringList lines = data->text().split(u'\n');
    // Seven line ends split the text into eight parts, the last one empty.
    QCOMPARE(lines.size(), 8);   // seven rows, each ended
    QCOMPARE(lines[0], QStringLiteral("Note\tVon\tBis\tAnmerkungen"));
    QCOMPARE(lines[1], QStringLiteral("1\t50,5\t60,0\tsehr gut"));
    // The tab at the end keeps the empty remark as a fourth column.
    QCOMPARE(lines[6], QStringLiteral("6\t0,0\t10,0\t"));
    const TableCopy copy = BuildTableCopy(PrintableGradeTable(*grid), ',');
    QCOMPARE(data->text(), copy.text);
    QCOMPARE(data->html(), copy.html);
    QVERIFY(boxes.isEmpty());
}

QTEST_MAIN(tst_WindowExport)
#include "tst_window_export.moc"
