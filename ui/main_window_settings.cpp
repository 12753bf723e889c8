// MainWindow and its settings: the key and the preferences shown and
// taken as values; closing saves them.
#include "main_window.h"


#include "grade_table_model.h"
#include "guarded.h"
#include "notenspiegel.h"
#include "outer_size.h"
#include "settings_store.h"
#include "term_window.h"
#include "test_document_controller.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QSignalBlocker>

namespace zensurex {

void MainWindow::ShowKey(const KeyDefinition &key)
{
    const KeySettings before = ReadKeySettings();
    {
        // The handlers would answer each control on its own; the state
        // update below answers the key as a whole.
        const QSignalBlocker blockers[] = {
            QSignalBlocker(edtMaxPoints), QSignalBlocker(rdbCalcType), QSignalBlocker(rdbMarkType),
            QSignalBlocker(cbxMiddleSteps), QSignalBlocker(cbxAdditionalSteps),
            QSignalBlocker(cbxAdditionalSteps_1plus), QSignalBlocker(cbxAdditionalSteps_6plus),
            QSignalBlocker(cbxMaxValue), QSignalBlocker(edtMaxValue), QSignalBlocker(cbxMinValue),
            QSignalBlocker(edtMinValue), QSignalBlocker(edtMiddle), QSignalBlocker(cmbPercentTemplate),
            QSignalBlocker(cbxRoundNearest)};
        edtMaxPoints->setValue(key.maxPoints);
        rdbCalcType->setItemIndex(key.distribution);
        rdbMarkType->setItemIndex(key.scheme);
        cbxMiddleSteps->setChecked(key.intermediateGrades);
        cbxAdditionalSteps->setChecked(key.plusMinusGrades);
        cbxAdditionalSteps_1plus->setChecked(key.onePlus);
        cbxAdditionalSteps_6plus->setChecked(key.sixPlus);
        cbxMaxValue->setChecked(key.bonusOn);
        edtMaxValue->setValue(key.bonusPoints);
        cbxMinValue->setChecked(key.minimumOn);
        edtMinValue->setValue(key.minimumPoints);
        const bool knownTemplate = key.percentTemplate >= 0 && key.percentTemplate < cmbPercentTemplate->count();
        cmbPercentTemplate->setCurrentIndex(knownTemplate ? key.percentTemplate : 0);
        cbxRoundNearest->setChecked(key.roundNearest);
        edtMiddle->setEditText(QString::fromStdString(key.gradeAtHalf));
    }
    ShowTemplateScale();
    UpdateControlStates();   // also takes the grade at 50 % as shown
    if (!key.ownPercents.empty())
        SetOwnPercents(key.ownPercents);
    const KeySettings after = ReadKeySettings();
    if (!key.userTable.empty())
        tblUserDefined->gradeModel().setGradeRows(key.userTable);
    else if (after.distribution != before.distribution || after.scheme != before.scheme
             || after.percentTemplate != before.percentTemplate)
        PrefillUserTable();   // as the user's choice of another kind or scheme does
}

KeyDefinition MainWindow::ShownKey() const
{
    KeyDefinition key;
    key.maxPoints = edtMaxPoints->value();
    key.distribution = rdbCalcType->itemIndex();
    key.scheme = rdbMarkType->itemIndex();
    key.intermediateGrades = cbxMiddleSteps->isChecked();
    key.plusMinusGrades = cbxAdditionalSteps->isChecked();
    key.onePlus = cbxAdditionalSteps_1plus->isChecked();
    key.sixPlus = cbxAdditionalSteps_6plus->isChecked();
    key.bonusOn = cbxMaxValue->isChecked();
    key.bonusPoints = edtMaxValue->value();
    key.minimumOn = cbxMinValue->isChecked();
    key.minimumPoints = edtMinValue->value();
    key.gradeAtHalf = edtMiddle->currentText().toStdString();
    key.percentTemplate = cmbPercentTemplate->currentIndex();
    key.roundNearest = cbxRoundNearest->isChecked();
    key.ownPercents = OwnPercents();
    key.userTable = tblUserDefined->gradeModel().gradeRows();
    return key;
}

void MainWindow::ShowPreferences(const WindowPreferences &preferences)
{
    SetPrintSize(preferences.printSize);
    PdfFolder = QString::fromStdString(preferences.pdfFolder);
    // Without a stored size the window keeps what it has: its outer size as
    // created is known only once the window manager has framed it.
    if (preferences.width || preferences.height) {
        const QSize outer = outerSize_->size();
        outerSize_->request({preferences.width.value_or(outer.width()), preferences.height.value_or(outer.height())});
    }
}

WindowPreferences MainWindow::Preferences() const
{
    const QSize outer = outerSize_->size();
    return {PrintSize, PdfFolder.toStdString(), outer.width(), outer.height()};
}

void MainWindow::ShowStoredSettings()
{
    if (const std::optional<StoredSettings> stored = LoadSettings()) {
        ShowKey(stored->key);
        ShowPreferences(stored->window);
        return;
    }
    edtMiddle->setEditText(QString::fromStdString(KeyDefinition{}.gradeAtHalf));
    UpdateControlStates();
    ShowPreferences({});
}

// Every way of closing ends here; the window closes whatever the save did,
// and the program ends with it, once the close is done.
void MainWindow::closeEvent(QCloseEvent *event)
{
    // The test may hold changes not yet saved: its question may keep the
    // program open. The Notenspiegel then closes without one.
    if (!testDocument_->MaySetAside() || (termOverview_ && !termOverview_->MaySetAside())) {
        event->ignore();
        return;
    }
    if (notenspiegel_)
        notenspiegel_->close();
    if (termOverview_)
        termOverview_->hide();
    RunGuarded([this] { SaveSettings(ShownKey(), Preferences()); });
    QMainWindow::closeEvent(event);
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
}

} // namespace zensurex
