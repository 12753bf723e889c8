/*
 * Drives the Notenspiegel window and its dialogs for tests through their own widgets, and reads
 * back what the window shows. open() has to come first: it stores the window in window_, which the
 * other window helpers use without a null check, until finishWindowTest() clears it. Helpers that
 * expect a dialog register an answer before clicking the button that opens it; a dialog of another
 * type is noted in unexpected and rejected.
 */
#include "notenspiegel_fixture.h"

#include <QFile>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace zensurex {

// Accepts a null window_. Afterwards open() is needed again before any helper that uses the
// window.
void NotenspiegelFixture::finishWindowTest()
{
    if (window_)
        window_->setWindowModified(false);
    window_ = nullptr;
    finishTest();
}

// Sets these controls anew on each call, so that choices left by an earlier calculation do not
// carry over; the click must come last.
void NotenspiegelFixture::calculate(int maxPoints)
{
    form().edtMaxPoints->setValue(maxPoints);
    form().rdbMarkType->setItemIndex(0);
    form().rdbCalcType->setItemIndex(0);
    form().cbxAdditionalSteps->setChecked(false);
    form().cbxMiddleSteps->setChecked(false);
    form().btnCalculate->click();
}

NotenspiegelWindow &NotenspiegelFixture::open()
{
    form().mniNotenspiegel->trigger();
    // Searches the form's object tree, so the window must be a descendant of the form and exist
    // once trigger() returns.
    window_ = form().findChild<NotenspiegelWindow *>();
    Q_ASSERT(window_);
    return *window_;
}

QStringList NotenspiegelFixture::column(int col) const
{
    const QAbstractItemModel &list = *window_->tblScores->model();
    QStringList texts;
    for (int row = 0; row < list.rowCount(); ++row)
        texts << list.index(row, col).data().toString();
    return texts;
}

int NotenspiegelFixture::listRows() const
{
    return window_->tblScores->model()->rowCount();
}

QModelIndex NotenspiegelFixture::listCell(int row, int col) const
{
    return window_->tblScores->model()->index(row, col);
}

// Gives one "label value" line per visible row; hidden rows are left out, so an index here need
// not be the layout's row number. Visible rows need a QLabel in both roles.
QStringList NotenspiegelFixture::shownSummary() const
{
    QStringList lines;
    const QFormLayout &summary = *window_->laySummary;
    for (int row = 0; row < summary.rowCount(); ++row) {
        if (!summary.isRowVisible(row))
            continue;
        const auto *label = qobject_cast<QLabel *>(summary.itemAt(row, QFormLayout::LabelRole)->widget());
        const auto *value = qobject_cast<QLabel *>(summary.itemAt(row, QFormLayout::FieldRole)->widget());
        lines << label->text() + u' ' + value->text();
    }
    return lines;
}

void NotenspiegelFixture::type(int row, int col, const QString &text)
{
    QTableView *grid = window_->tblScores;
    // The row to type into comes once the edit before is graded.
    QTRY_VERIFY(row < listRows());
    grid->setCurrentIndex(listCell(row, col));
    grid->edit(grid->currentIndex());
    auto *editor = qobject_cast<QLineEdit *>(grid->indexWidget(grid->currentIndex()));
    QVERIFY2(editor, "no cell editor");
    // Selects the old text so that the typed keys replace it; Return then commits the edit.
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
}

// Replaces an existing file of that name; a short write ends the test program, as a failed open
// does.
QString NotenspiegelFixture::fileWith(const QString &name, const QByteArray &bytes)
{
    const QString path = files.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// Returns how many import dialogs appeared, 0 if none did. The answer captures locals by
// reference, so the dialogs must be over when the click on btnOpen returns. An empty act is
// allowed, unlike in editTasks().
int NotenspiegelFixture::openFile(const QString &file, const std::function<void(ClassListImportDialog &)> &act, bool ok)
{
    int shown = 0;
    answerFileDialogs(file, nullptr, [&](QDialog &dialog) {
        auto *columns = qobject_cast<ClassListImportDialog *>(&dialog);
        if (!columns) {
            unexpected << QStringLiteral("dialog: ") + dialog.windowTitle();
            return int(QDialog::Rejected);
        }
        ++shown;
        if (act)
            act(*columns);
        (ok ? columns->btnOk : columns->btnCancel)->click();
        return columns->result();
    });
    window_->btnOpen->click();
    return shown;
}

void NotenspiegelFixture::editTasks(const std::function<void(TaskDialog &)> &act)
{
    int shown = 0;
    answerFileDialogs(QString(), nullptr, [&](QDialog &dialog) {
        auto *tasks = qobject_cast<TaskDialog *>(&dialog);
        if (!tasks) {
            unexpected << QStringLiteral("dialog: ") + dialog.windowTitle();
            return int(QDialog::Rejected);
        }
        ++shown;
        act(*tasks);
        tasks->btnOk->click();
        return tasks->result();
    });
    window_->btnTasks->click();
    // Fails the test if the task dialog did not appear, or appeared more than once.
    QCOMPARE(shown, 1);
}

void NotenspiegelFixture::addTasks(const QStringList &maxima)
{
    editTasks([&](TaskDialog &dialog) {
        for (const QString &maximum : maxima) {
            dialog.btnAdd->click();
            // Relies on btnAdd appending: with two tasks present, the new one is row 2, and its
            // maximum goes into column 1.
            dialog.tblTasks->item(dialog.tblTasks->rowCount() - 1, 1)->setText(maximum);
        }
    });
}

QStringList NotenspiegelFixture::headers() const
{
    const QAbstractItemModel &list = *window_->tblScores->model();
    QStringList texts;
    for (int col = 0; col < list.columnCount(); ++col)
        texts << list.headerData(col, Qt::Horizontal).toString();
    return texts;
}

} // namespace zensurex
