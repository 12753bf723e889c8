// TermWindow: the columns, the categories and settings, and the students.
#include "term_window.h"

#include "file_dialogs.h"
#include "message_box.h"
#include "term_dialogs.h"
#include "term_document.h"
#include "test_file.h"
#include "utf8_text.h"

#include <QFileInfo>

namespace zensurex {

namespace {

const FileDialogText AddTestText{QStringLiteral("Arbeit hinzufügen"),
                                 QStringLiteral("Arbeiten (*.arbeit);;Alle Dateien (*)"),
                                 QString::fromLatin1(kTestFileSuffix)};

// A student's marks[i] belongs to assessments[i], so a new column needs a new empty mark at the
// end of each row. With three columns before, every marks vector has four entries afterwards.
void AddColumn(TermOverview &overview, TermAssessment column)
{
    overview.assessments.push_back(std::move(column));
    for (TermStudent &student : overview.students)
        student.marks.resize(overview.assessments.size());
}

} // namespace

// Goes by the current cell, not by a selection. The user has already been told when nothing comes
// back, so callers just return.
std::optional<int> TermWindow::CurrentAssessment()
{
    const std::optional<int> assessment = model_.AssessmentOfColumn(tblTerm->currentIndex().column());
    if (!assessment)
        ShowInformation(QStringLiteral("Wählen Sie zuerst eine Zelle in der Spalte einer Arbeit oder Leistung."));
    return assessment;
}

void TermWindow::AddTests()
{
    QString folder = fileName_.isEmpty() ? QString() : QFileInfo(fileName_).absolutePath();
    const QStringList files = AskOpenFileNames(this, AddTestText, folder);
    if (files.isEmpty())
        return;
    // Asked once for all chosen files: each new column starts as a copy of this answer and gets
    // its own name and link.
    TermColumnDialog dialog(QStringLiteral("Arbeit hinzufügen: Kategorie und Gewicht"), model_.Overview(), TermAssessment{}, false, model_.DecimalSeparator(), this);
    if (ShowDialog(dialog) != QDialog::Accepted)
        return;
    const TermAssessment chosen = dialog.Column();
    // The columns are gathered in a copy, so the model changes once, however many files were
    // chosen.
    TermOverview overview = model_.Overview();
    QStringList errors;
    for (const QString &file : files) {
        try {
            // Read before a column is added: a file that fails here leaves no empty column behind,
            // and the loop goes on with the next file.
            const TestDocument test = ReadTestFile(file);
            TermAssessment column = chosen;
            const QString title = QStringOfUtf8(test.classList.title).trimmed();
            // A blank title falls back to the file's name without its last suffix, so "Diktat
            // 2.arbeit" becomes "Diktat 2".
            column.name = (title.isEmpty() ? QFileInfo(file).completeBaseName() : title).toStdString();
            column.testFile = LinkOf(file);
            AddColumn(overview, std::move(column));
            // The column just added is the last one: with five columns now, its index is 4.
            FollowTest(overview, static_cast<int>(overview.assessments.size()) - 1, GradesOfTest(test));
        } catch (const TestFileError &error) {
            errors << QString::fromStdString(error.what());
        }
    }
    // Set before the errors are shown, so the tests that could be read are in the table already.
    model_.SetOverview(std::move(overview));
    if (!errors.isEmpty())
        ShowErrorBox(errors.join(u'\n').toStdString());
}

void TermWindow::AddTyped()
{
    TermColumnDialog dialog(QStringLiteral("Leistung hinzufügen"), model_.Overview(), TermAssessment{}, true,
                            model_.DecimalSeparator(), this);
    // Change edits the overview within the model, and AddColumn gives every student the empty mark
    // for the new column.
    if (ShowDialog(dialog) == QDialog::Accepted)
        model_.Change([&](TermOverview &overview) { AddColumn(overview, dialog.Column()); });
}

void TermWindow::AddStudent()
{
    const std::optional<QString> name =
        ShowInputBox(QStringLiteral("Schüler hinzufügen"), QStringLiteral("&Name des Schülers:"), QString());
    if (!name || name->trimmed().isEmpty())
        return;
    // Both sides of the comparison go through MatchingName, so spellings it makes equal count as
    // one student. The name is stored in this form too, while the message below shows it as typed.
    const std::string added = MatchingName(name->trimmed().toStdString());
    for (const TermStudent &student : model_.Overview().students)
        if (MatchingName(student.name) == added) {
            ShowInformation(QStringLiteral("„%1“ steht schon in der Übersicht.").arg(name->trimmed()));
            return;
        }
    model_.Change([&](TermOverview &overview) {
        // One empty mark for each existing column keeps the new row as long as the others. Without
        // columns the vector is empty.
        overview.students.push_back({added, std::vector<std::string>(overview.assessments.size()), {}, {}});
    });
    // The student was appended, so the last row is the new one. This holds as long as the rows
    // follow the order of the students.
    tblTerm->setCurrentIndex(model_.index(model_.rowCount() - 1, TermModel::NameColumn));
}

void TermWindow::EditColumn()
{
    const std::optional<int> assessment = CurrentAssessment();
    if (!assessment)
        return;
    const std::size_t at = static_cast<std::size_t>(*assessment);
    TermColumnDialog dialog(QStringLiteral("Spalte bearbeiten"), model_.Overview(), model_.Overview().assessments[at],
                            true, model_.DecimalSeparator(), this);
    // The column is replaced at its own index, so the students' marks, which are found by
    // position, stay with it.
    if (ShowDialog(dialog) == QDialog::Accepted)
        model_.Change([&](TermOverview &overview) { overview.assessments[at] = dialog.Column(); });
}

void TermWindow::RemoveColumn()
{
    const std::optional<int> assessment = CurrentAssessment();
    if (!assessment)
        return;
    const std::size_t at = static_cast<std::size_t>(*assessment);
    const QString name = QStringOfUtf8(model_.Overview().assessments[at].name);
    if (!AskYesNo(QStringLiteral("Spalte entfernen"),
                  QStringLiteral("Die Spalte „%1“ mit ihren Noten entfernen?").arg(name)))
        return;
    // Column and marks must go together, or the marks further right would slip under the wrong
    // column. Removing index 1 turns the marks 2, 3, 1 into 2, 1. A row too short to have that
    // mark is left as it is.
    model_.Change([at](TermOverview &overview) {
        overview.assessments.erase(overview.assessments.begin() + static_cast<std::ptrdiff_t>(at));
        for (TermStudent &student : overview.students)
            if (at < student.marks.size())
                student.marks.erase(student.marks.begin() + static_cast<std::ptrdiff_t>(at));
    });
}

void TermWindow::EditSettings()
{
    TermSettingsDialog dialog(model_.Overview(), model_.DecimalSeparator(), this);
    // The dialog hands back a whole overview, so it replaces the model's instead of being worked
    // in field by field.
    if (ShowDialog(dialog) == QDialog::Accepted)
        model_.SetOverview(dialog.Changed());
}

void TermWindow::JoinNames()
{
    // Kept in the order of the students, since the pairs found below are positions in this list
    // and JoinStudents uses them as positions in the overview.
    std::vector<std::string> names;
    for (const TermStudent &student : model_.Overview().students)
        names.push_back(student.name);
    std::vector<std::pair<int, int>> pairs = NearlyMatchingNames(names);
    if (pairs.empty()) {
        ShowInformation(QStringLiteral("Keine Namen, die fast gleich sind."));
        return;
    }
    TermJoinDialog dialog(model_.Overview(), std::move(pairs), this);
    if (ShowDialog(dialog) != QDialog::Accepted)
        return;
    // The dialog can be accepted without a chosen pair; then nothing is joined.
    if (const std::optional<std::pair<int, int>> pair = dialog.Chosen())
        model_.Change([&](TermOverview &overview) { JoinStudents(overview, pair->first, pair->second); });
}

} // namespace zensurex
