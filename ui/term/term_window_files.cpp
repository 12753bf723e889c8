// TermWindow: its file, and the saved tests it links.
#include "term_window.h"

#include "file_dialogs.h"
#include "guarded.h"
#include "linked_tests.h"
#include "message_box.h"
#include "term_file.h"
#include "test_file.h"
#include "utf8_text.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace zensurex {

namespace {

const FileDialogText TermDialogText{QStringLiteral("Übersicht"),
                                    QStringLiteral("Übersichten (*.uebersicht);;Alle Dateien (*)"),
                                    QString::fromLatin1(kTermFileSuffix)};

} // namespace

// The way back from LinkOf. For an overview in /schule/9b, the link ../alt/test.arbeit gives
// /schule/alt/test.arbeit.
QString TermWindow::TestPath(const TermAssessment &assessment) const
{
    const QString link = QStringOfUtf8(assessment.testFile);
    // Without a file there is no folder to start from, so the link is taken as it stands.
    if (QDir::isAbsolutePath(link) || fileName_.isEmpty())
        return QDir::cleanPath(link);
    return QDir::cleanPath(QFileInfo(fileName_).dir().absoluteFilePath(link));
}

// Relative links let the overview and its tests move together to another folder. Where no relative
// path exists, as between two Windows drives, Qt gives the absolute one, which TestPath takes
// unchanged.
std::string TermWindow::LinkOf(const QString &testPath) const
{
    const QString path = QFileInfo(testPath).absoluteFilePath();
    return (fileName_.isEmpty() ? path : QFileInfo(fileName_).dir().relativeFilePath(path)).toStdString();
}

void TermWindow::WatchLinkedTests()
{
    QStringList files;
    for (const TermAssessment &assessment : model_.Overview().assessments)
        if (!assessment.testFile.empty())
            files << TestPath(assessment);
    // The whole list is handed over each time, made from the columns as they are now; typed
    // columns have no file and are left out.
    linked_->Watch(files);
}

void TermWindow::RecheckLinkedTests()
{
    // Worked on as a copy, so that the comparison at the end can tell whether any test brought a
    // change.
    TermOverview overview = model_.Overview();
    QStringList notes;
    QStringList reasons;
    for (std::size_t i = 0; i < overview.assessments.size(); ++i) {
        const TermAssessment &assessment = overview.assessments[i];
        if (assessment.testFile.empty())
            continue;
        const QString path = TestPath(assessment);
        const QString name = QFileInfo(path).fileName();
        // A missing test is noted and skipped before FollowTest, which is why its stored marks
        // stay.
        if (!QFileInfo::exists(path)) {
            notes << QStringLiteral("Arbeit „%1“ nicht gefunden – die gespeicherten Noten bleiben.").arg(name);
            continue;
        }
        try {
            FollowTest(overview, static_cast<int>(i), ReadLinkedTest(path));
        } catch (const TestFileError &error) {
            // One unreadable test does not stop the others. The notice names the file, and the
            // reason goes into the tooltip.
            notes << QStringLiteral("Arbeit „%1“ kann nicht gelesen werden – die gespeicherten Noten bleiben.").arg(name);
            reasons << QString::fromStdString(error.what());
        }
    }
    // Written anew on every run, so a test that is found again takes its note away, and no notes
    // hide the label.
    labNotice->setText(notes.join(u'\n'));
    labNotice->setToolTip(reasons.join(u'\n'));
    labNotice->setVisible(!notes.isEmpty());
    // Without a difference the table is left alone. Otherwise the current cell is noted first and
    // set again by row and column, as old indexes do not hold for a newly laid table.
    if (overview != model_.Overview()) {
        const QModelIndex current = tblTerm->currentIndex();
        model_.SetOverview(std::move(overview));
        tblTerm->setCurrentIndex(model_.index(current.row(), current.column()));
    }
}

bool TermWindow::MaySetAside()
{
    // A change whose Refresh is still queued is not in modified_ yet; asking now could let it go
    // without a question.
    if (refreshScheduled_)
        Refresh();
    if (!modified_)
        return true;
    const QString name = ShownName();
    return SaveOrLetGo(name.isEmpty() ? QStringLiteral("Änderungen an der neuen Übersicht speichern?")
                                      : QStringLiteral("Änderungen an der Übersicht „%1“ speichern?").arg(name),
                       [this] { return Save(); });
}

void TermWindow::NewOverview()
{
    if (!MaySetAside())
        return;
    model_.SetOverview(NewTermOverview());
    TakeAsSaved({});
    // A new overview has no linked tests, so this clears the notices left from the one before.
    RecheckLinkedTests();
}

void TermWindow::OpenOverview()
{
    // Asked before the file is chosen; cancelling the file dialog then leaves the open overview in
    // place.
    if (!MaySetAside())
        return;
    const QString folder = fileName_.isEmpty() ? QString() : QFileInfo(fileName_).absolutePath();
    if (const std::optional<QString> fileName = AskOpenFileName(this, TermDialogText, folder))
        Load(*fileName);
}

void TermWindow::OpenFile(const QString &fileName)
{
    if (MaySetAside())
        Load(fileName);
}

void TermWindow::Load(const QString &fileName)
{
    const QString file = QFileInfo(fileName).absoluteFilePath();
    TermOverview overview = ReadTermFile(file);   // the overview open before stays when this fails
    model_.SetOverview(std::move(overview));
    // Before the recheck: the links are resolved from fileName_, and marks the recheck brings in
    // must count as changes against the file.
    TakeAsSaved(file);
    // The tests may have been saved again while the overview was closed.
    RecheckLinkedTests();
}

bool TermWindow::Save()
{
    if (fileName_.isEmpty())
        return SaveAs();
    // If writing throws, TakeAsSaved is not reached and the overview stays modified.
    WriteTermFile(fileName_, model_.Overview());
    TakeAsSaved(fileName_);
    return true;
}

bool TermWindow::SaveAs()
{
    const TermOverview &overview = model_.Overview();
    QString suggested = QStringOfUtf8(overview.title).trimmed();
    // These characters are not allowed in Windows file names: "Klasse 9/10" is suggested as
    // "Klasse 9-10".
    suggested.replace(QRegularExpression(QStringLiteral(R"([\\/:*?"<>|])")), QStringLiteral("-"));
    if (suggested.isEmpty())
        suggested = QStringLiteral("Übersicht");
    // Beside the class's tests, where it belongs.
    QString folder = fileName_.isEmpty() ? QString() : QFileInfo(fileName_).absolutePath();
    // The first linked test sets the folder; after that it is no longer empty and the rest are
    // passed over.
    for (const TermAssessment &assessment : overview.assessments)
        if (folder.isEmpty() && !assessment.testFile.empty())
            folder = QFileInfo(TestPath(assessment)).absolutePath();
    const std::optional<QString> fileName =
        AskSaveFileName(this, TermDialogText, folder, suggested + u'.' + QString::fromLatin1(kTermFileSuffix));
    if (!fileName)
        return false;
    const QString file = QFileInfo(*fileName).absoluteFilePath();
    // The links follow the file to its folder.
    TermOverview moved = overview;
    // TestPath still goes by the old fileName_, so this must come before TakeAsSaved. Saving from
    // /a to /a/b turns the link test.arbeit into ../test.arbeit.
    for (TermAssessment &assessment : moved.assessments)
        if (!assessment.testFile.empty())
            assessment.testFile = QFileInfo(file).dir().relativeFilePath(TestPath(assessment)).toStdString();
    WriteTermFile(file, moved);
    // After the write, so that a failed one leaves the model's links fitting the old file. Links
    // that did not change need no new table.
    if (moved != overview)
        model_.SetOverview(std::move(moved));
    TakeAsSaved(file);
    return true;
}

} // namespace zensurex
