// The test as a document: the main window's key and the Notenspiegel's
// class, saved to and opened from one file. It keeps the file's name and
// what was last saved or opened, so that the window's title shows whether
// anything changed since; asks before unsaved changes go; keeps the ten
// files used last; writes a recovery copy while changes are unsaved and
// offers the copy of a program that died at the next start.
#pragma once

#include "test_document.h"

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <memory>
#include <string>

class QMenu;

namespace zensurex {

class MainWindow;
class RecoveryWriter;

class TestDocumentController : public QObject {
    Q_OBJECT

public:
    explicit TestDocumentController(MainWindow &window);
    ~TestDocumentController() override;

    // The commands of the menu "&Datei".
    void NewTest();
    void OpenTest();                        // asks for the file
    void OpenFile(const QString &fileName); // a file argument, a drop, a recent file
    bool SaveTest();                        // false when cancelled or failed
    bool SaveTestAs();

    // Asks before unsaved changes go: save, discard or cancel. False when
    // the user cancels, or the save did not happen.
    bool MaySetAside();
    // At start: the copies of programs that died, one after the other.
    void OfferLeftCopies();

    // The test as the windows hold it now.
    TestDocument Current() const;
    bool IsModified() const { return modified_; }
    const QString &FileName() const { return fileName_; }
    // "&Zuletzt geöffnet", for the menu "&Datei".
    QMenu *RecentMenu() const;
    // Waits until the recovery copy asked for is on disk.
    void FinishRecoveryCopy();

public slots:
    // Something in either window changed: the title, the modified marker
    // and the recovery copy follow, once for a burst of changes.
    void ContentMayHaveChanged();

protected:
    // A test file dropped on either window opens; an overview opens in its own.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Show(const TestDocument &test);
    // Opens the file without asking first; the test open before stays when it fails.
    void Load(const QString &fileName);
    // The test as saved to or opened from the file (empty for a new one).
    void TakeAsSaved(const QString &fileName, std::string bytes);
    void Refresh();
    void UpdateTitle(const QString &title);
    void WriteRecoveryCopy();
    void RememberRecent(const QString &fileName);
    void ForgetRecent(const QString &fileName);
    void FillRecentMenu();

    MainWindow &window_;
    QMenu *recentMenu_;
    QString fileName_;
    std::string savedBytes_;     // the file as saved or opened; for a new test, the test as it began
    std::string currentBytes_;   // as of the last Refresh
    std::string date_;
    int version_ = kTestFormatVersion;
    std::vector<KeptLines> unknown_;
    bool modified_ = false;
    bool refreshScheduled_ = false;
    QTimer recoveryTimer_;
    std::unique_ptr<RecoveryWriter> recovery_;   // from the first unsaved change on
    QStringList recent_;
};

} // namespace zensurex
