/*
 * Gathers the main window and its Notenspiegel into one test document, lays a document back into
 * them, and guards unsaved changes. A change in a watched control queues one Refresh, which writes
 * the current state to bytes and compares them with savedBytes_; the result drives the title, the
 * recovery copy and the question before a test is set aside. Show fills the windows and is
 * followed by TakeAsSaved, which sets the file and the bytes to compare with. Files opened or
 * saved also move through the list of recent tests.
 */
#include "test_document_controller.h"

#include "class_grading.h"
#include "file_dialogs.h"
#include "guarded.h"
#include "main_window.h"
#include "message_box.h"
#include "notenspiegel.h"
#include "recent_tests.h"
#include "recovery_copy.h"
#include "recovery_writer.h"
#include "test_file.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QRegularExpression>
#include <QSpinBox>

namespace zensurex {

namespace {

const FileDialogText TestDialogText{QStringLiteral("Arbeit"),
                                    QStringLiteral("Arbeiten (*.arbeit);;Alle Dateien (*)"),
                                    QString::fromLatin1(kTestFileSuffix)};

// A recovery copy follows the changes by this much at most.
constexpr int kRecoveryDelayMs = 1000;

std::string Today()
{
    // The ISO form does not follow the computer's language settings, so the date in a test reads
    // the same everywhere.
    return QDate::currentDate().toString(Qt::ISODate).toStdString();
}

// The local file a drag carries, if it carries one.
QString DraggedFile(const QMimeData *data)
{
    if (!data || !data->hasUrls())
        return {};
    const QList<QUrl> urls = data->urls();
    // Exactly one local file counts. Two files at once or a web link give an empty string, which
    // the event filter takes as not meant for it.
    return urls.size() == 1 && urls.front().isLocalFile() ? urls.front().toLocalFile() : QString();
}

// Every control and table of the window reports its changes to the controller.
void WatchChanges(QWidget &window, TestDocumentController &controller)
{
    const auto changed = [&controller] { controller.ContentMayHaveChanged(); };
    // findChildren sees just the controls that exist now. A window made later needs its own call,
    // as the Notenspiegel gets when it is created. The controller is the context of each
    // connection, so none calls it after it is gone.
    for (QAbstractButton *button : window.findChildren<QAbstractButton *>())
        QObject::connect(button, &QAbstractButton::toggled, &controller, changed);
    for (QSpinBox *spin : window.findChildren<QSpinBox *>())
        QObject::connect(spin, &QSpinBox::textChanged, &controller, changed);
    for (QComboBox *combo : window.findChildren<QComboBox *>())
        QObject::connect(combo, &QComboBox::currentTextChanged, &controller, changed);
    for (QLineEdit *edit : window.findChildren<QLineEdit *>())
        QObject::connect(edit, &QLineEdit::textChanged, &controller, changed);
    for (QAbstractItemView *view : window.findChildren<QAbstractItemView *>()) {
        QAbstractItemModel *model = view->model();
        if (!model)
            continue;
        // Qt reports new and removed rows or columns and resets by signals of their own;
        // dataChanged alone would miss a student added or a task removed.
        QObject::connect(model, &QAbstractItemModel::dataChanged, &controller, changed);
        QObject::connect(model, &QAbstractItemModel::rowsInserted, &controller, changed);
        QObject::connect(model, &QAbstractItemModel::rowsRemoved, &controller, changed);
        QObject::connect(model, &QAbstractItemModel::columnsInserted, &controller, changed);
        QObject::connect(model, &QAbstractItemModel::columnsRemoved, &controller, changed);
        QObject::connect(model, &QAbstractItemModel::modelReset, &controller, changed);
    }
    // Qt sends drag events only to widgets that accept drops; the filter then lets the controller
    // answer them for the window.
    window.setAcceptDrops(true);
    window.installEventFilter(&controller);
}

} // namespace

TestDocumentController::TestDocumentController(MainWindow &window)
    : QObject(&window), window_(window), recentMenu_(new QMenu(QStringLiteral("&Zuletzt geöffnet"), &window))
{
    date_ = Today();
    recoveryTimer_.setSingleShot(true);
    recoveryTimer_.setInterval(kRecoveryDelayMs);
    connect(&recoveryTimer_, &QTimer::timeout, this, [this] { WriteRecoveryCopy(); });
    WatchChanges(window_, *this);
    connect(&window_, &MainWindow::keyChanged, this, &TestDocumentController::ContentMayHaveChanged);
    // The Notenspiegel comes into being later than this constructor, so its controls are watched
    // from the moment it is announced.
    connect(&window_, &MainWindow::notenspiegelCreated, this,
            [this](NotenspiegelWindow &notenspiegel) { WatchChanges(notenspiegel, *this); });
    recent_ = LoadRecentTests();
    FillRecentMenu();
    // What the window shows now counts as saved, so the program does not start with a modified
    // test.
    TakeAsSaved({}, WriteTestDocument(Current()));
}

TestDocumentController::~TestDocumentController() = default;

QMenu *TestDocumentController::RecentMenu() const
{
    return recentMenu_;
}

// Reads everything afresh from the windows and changes nothing. Without a Notenspiegel the
// document holds the key part and no class.
TestDocument TestDocumentController::Current() const
{
    TestDocument test;
    // No control shows these three. They are carried along from Show, so that saving writes back
    // what was read, parts unknown to this version included.
    test.version = version_;
    test.date = date_;
    test.unknown = unknown_;
    test.key = window_.ShownKey();
    test.keyRows = window_.ResultRows();
    test.report = window_.ReportLines();
    NotenspiegelWindow *notenspiegel = window_.ExistingNotenspiegel();
    if (!notenspiegel)
        return test;
    test.noticeRule = notenspiegel->CurrentNoticeRule();
    const ClassList &list = notenspiegel->ClassList().classList();
    test.classList.tasks = list.tasks;
    test.classList.title = notenspiegel->Title().toStdString();
    // One grade for each row of the list, blank until a key is there to give it.
    std::vector<std::string> grades(list.students.size());
    if (const std::optional<CalculatedKey> key = window_.CurrentKey()) {
        const GradedClass graded = GradeClassList(list, key->key);
        // graded.students holds positions in the list, in an order of its own. With positions 2, 0
        // and grades "1", "3", the three rows get "3", blank and "1".
        for (std::size_t i = 0; i < graded.students.size(); ++i)
            grades[graded.students[i]] = graded.grades[i];
    }
    // The rows kept only to type into are no students.
    for (std::size_t i = 0; i < list.students.size(); ++i) {
        // Left out only after the grading, since the positions above count the empty rows too.
        // Student and grade are added together, so equal indexes belong together in the document.
        if (IsEmptyStudent(list.students[i]))
            continue;
        test.classList.students.push_back(list.students[i]);
        test.grades.push_back(std::move(grades[i]));
    }
    return test;
}

void TestDocumentController::ContentMayHaveChanged()
{
    RunOnceQueued(this, refreshScheduled_, [this] { Refresh(); });
}

void TestDocumentController::Refresh()
{
    const TestDocument test = Current();
    // Kept in a member because the recovery copy, written later by the timer, takes these same
    // bytes.
    currentBytes_ = WriteTestDocument(test);
    // A test never saved asks to be saved only once it holds a class: the
    // key alone is kept with the settings, as it always was.
    const bool worthSaving = !fileName_.isEmpty() || !test.classList.students.empty() ||
                             !test.classList.tasks.empty();
    // The content is compared, not the fact of an edit: a mark changed and then changed back
    // leaves the test unmodified.
    modified_ = worthSaving && currentBytes_ != savedBytes_;
    UpdateTitle(QString::fromStdString(test.classList.title));
    if (modified_) {
        // A running timer is not started again. Starting it at each change would put the copy off
        // for as long as someone keeps typing; this way it comes about 1000 ms after the first
        // change.
        if (!recoveryTimer_.isActive())
            recoveryTimer_.start();
    } else {
        // The test equals its saved state again, so no copy is due and one already written has
        // nothing to keep.
        recoveryTimer_.stop();
        if (recovery_)
            recovery_->remove();
    }
}

void TestDocumentController::UpdateTitle(const QString &title)
{
    // The class title comes first, then the file's name. "Unbenannt" stands in only when there are
    // changes, so the plain title without [*] is never used for a modified test.
    QString name = title.trimmed();
    if (name.isEmpty() && !fileName_.isEmpty())
        name = QFileInfo(fileName_).fileName();
    if (name.isEmpty() && modified_)
        name = QStringLiteral("Unbenannt");
    window_.setWindowTitle(name.isEmpty() ? QStringLiteral("Zensurex") : name + QStringLiteral("[*] – Zensurex"));
    window_.setWindowModified(modified_);
}

void TestDocumentController::WriteRecoveryCopy()
{
    // Called by the timer and directly after a recovery; an unmodified test needs no copy in
    // either case.
    if (!modified_)
        return;
    // The writer is made at the first copy, which is why the other methods ask whether there is
    // one.
    if (!recovery_)
        recovery_ = std::make_unique<RecoveryWriter>();
    // The file name goes along so that the offer at the next start can say which test the copy
    // belongs to.
    recovery_->write(QByteArray::fromStdString(currentBytes_), fileName_);
}

void TestDocumentController::FinishRecoveryCopy()
{
    if (recovery_)
        recovery_->finish();
}

void TestDocumentController::TakeAsSaved(const QString &fileName, std::string bytes)
{
    fileName_ = fileName;
    savedBytes_ = std::move(bytes);
    // Run at once, not queued, so modified_, the title and currentBytes_ fit the new state when
    // this returns.
    Refresh();
}

// Filling the controls sets off their change signals, but these only queue a Refresh. The caller's
// TakeAsSaved comes before it runs, so the half-filled state is not compared.
void TestDocumentController::Show(const TestDocument &test)
{
    // Current reads these three back, so they must be replaced with the rest, or the new test
    // would be saved with the old one's date and unknown parts.
    version_ = test.version;
    date_ = test.date;
    unknown_ = test.unknown;
    window_.ShowKey(test.key);
    window_.ShowStoredKey(test.keyRows, test.report);
    NotenspiegelWindow &notenspiegel = window_.Notenspiegel();
    notenspiegel.ShowTest(test.classList, QString::fromStdString(test.classList.title), test.noticeRule);
    // A test with neither students nor tasks is laid into the Notenspiegel but does not bring its
    // window up.
    if (!test.classList.students.empty() || !test.classList.tasks.empty())
        notenspiegel.ShowBeside();
}

bool TestDocumentController::MaySetAside()
{
    // The marker is up to date unless a change is still to be looked at.
    if (refreshScheduled_)
        Refresh();
    if (!modified_)
        return true;
    // Takes the part of the window title before the mark: "Klasse 7b[*] – Zensurex" gives "Klasse
    // 7b".
    const QString name = window_.windowTitle().section(QStringLiteral("[*]"), 0, 0);
    return SaveOrLetGo(QStringLiteral("Änderungen an der Arbeit „%1“ speichern?").arg(name),
                       [this] { return SaveTest(); });
}

void TestDocumentController::NewTest()
{
    if (!MaySetAside())
        return;
    // Starts from what is shown, so the key and the notice rule stay for the next test, while the
    // class, the grades and the unknown parts are emptied.
    TestDocument test = Current();
    test.version = kTestFormatVersion;
    test.date = Today();
    test.unknown.clear();
    test.classList = {};
    test.grades.clear();
    Show(test);
    // The bytes come from the windows after Show, so whatever they make of the emptied test counts
    // as unchanged.
    TakeAsSaved({}, WriteTestDocument(Current()));
}

void TestDocumentController::OpenTest()
{
    if (!MaySetAside())
        return;
    // Starts in the open test's folder, else in that of the most recent test, else with none
    // given.
    const QString folder = fileName_.isEmpty() ? (recent_.isEmpty() ? QString() : QFileInfo(recent_.front()).absolutePath())
                                               : QFileInfo(fileName_).absolutePath();
    if (const std::optional<QString> fileName = AskOpenFileName(&window_, TestDialogText, folder))
        Load(*fileName);
}

void TestDocumentController::OpenFile(const QString &fileName)
{
    if (MaySetAside())
        Load(fileName);
}

void TestDocumentController::Load(const QString &fileName)
{
    // The recent list holds absolute paths, so the name must be made absolute before it is looked
    // up there.
    const QString file = QFileInfo(fileName).absoluteFilePath();
    // Only a missing file that the list names ends here, with its entry dropped. Another missing
    // file goes on to ReadTestFile and fails there.
    if (!QFileInfo::exists(file) && recent_.contains(file)) {
        ForgetRecent(file);
        ShowInformation(QStringLiteral("Die Arbeit „%1“ gibt es nicht mehr; sie ist aus der Liste der zuletzt "
                                       "geöffneten Arbeiten entfernt.")
                            .arg(QDir::toNativeSeparators(file)));
        return;
    }
    const TestDocument test = ReadTestFile(file);   // the test open before stays when this fails
    Show(test);
    // The bytes come from the test as read, not from Current: if the windows give anything back
    // differently, the test shows as modified against its file.
    TakeAsSaved(file, WriteTestDocument(test));
    // Reached only when the file could be read, so one that fails does not enter the list.
    RememberRecent(file);
    if (!test.unknown.empty() || test.version > kTestFormatVersion)
        ShowInformation(QStringLiteral("Die Arbeit „%1“ wurde mit einer neueren Version von Zensurex gespeichert. "
                                       "Was diese Version nicht kennt, bleibt beim Speichern erhalten.")
                            .arg(QFileInfo(file).fileName()));
    // Asked after Show, since it compares the stored key the window has just been given with the
    // calculation.
    if (window_.StoredKeyDiffersFromCalculation())
        window_.ShowKeyNotice(QStringLiteral("Der Schlüssel dieser Arbeit weicht von der Berechnung ab (von Hand "
                                             "geändert); er bleibt, wie er gespeichert ist. F5 berechnet ihn neu."));
}

bool TestDocumentController::SaveTest()
{
    if (fileName_.isEmpty())
        return SaveTestAs();
    // The argument is worked out first: the file is written before TakeAsSaved starts, and a write
    // that throws leaves the test modified. The returned bytes become the new point of comparison.
    TakeAsSaved(fileName_, WriteTestFile(fileName_, Current()));
    RememberRecent(fileName_);
    return true;
}

bool TestDocumentController::SaveTestAs()
{
    // Taken before the dialog opens; this is the state that gets written.
    const TestDocument test = Current();
    QString suggested = QString::fromStdString(test.classList.title).trimmed();
    // Replaces what Windows does not allow in a file name: "Test 1: Lesen" is suggested as "Test
    // 1- Lesen".
    suggested.replace(QRegularExpression(QStringLiteral(R"([\\/:*?"<>|])")), QStringLiteral("-"));
    if (suggested.isEmpty())
        suggested = QStringLiteral("Arbeit");
    const QString folder = fileName_.isEmpty() ? (recent_.isEmpty() ? QString() : QFileInfo(recent_.front()).absolutePath())
                                               : QFileInfo(fileName_).absolutePath();
    const std::optional<QString> fileName =
        AskSaveFileName(&window_, TestDialogText, folder, suggested + u'.' + QString::fromLatin1(kTestFileSuffix));
    if (!fileName)
        return false;
    const QString file = QFileInfo(*fileName).absoluteFilePath();
    TakeAsSaved(file, WriteTestFile(file, test));
    RememberRecent(file);
    return true;
}

// Goes through the copies left by earlier runs one at a time. A copy is deleted when it cannot be
// read, when the user discards it, or once it has been taken over; any other answer leaves it on
// disk.
void TestDocumentController::OfferLeftCopies()
{
    for (const LeftCopy &copy : FindLeftCopies()) {
        // The result holds either a document or something else in its place, so it must be tested
        // before std::get is used further down.
        auto read = ReadTestDocument(std::string_view(copy.test.constData(), static_cast<std::size_t>(copy.test.size())));
        if (!std::holds_alternative<TestDocument>(read)) {
            DiscardCopy(copy);   // cut off while written: nothing to give back
            continue;
        }
        const QString name = copy.fileName.isEmpty() ? QStringLiteral("einer neuen Arbeit")
                                                     : QStringLiteral("„%1“").arg(QFileInfo(copy.fileName).fileName());
        const QString when = QLocale().toString(QFileInfo(copy.copyFile).lastModified(), QLocale::ShortFormat);
        const QMessageBox::StandardButton answer = ShowMessageBox(
            BoxStyle::Recover, QStringLiteral("Zensurex"),
            QStringLiteral("Zensurex wurde nicht ordnungsgemäß beendet. Die ungespeicherten Änderungen an %1 "
                           "vom %2 sind erhalten geblieben.")
                .arg(name, when));
        if (answer == QMessageBox::Discard) {
            DiscardCopy(copy);
            continue;
        }
        // After one copy has been taken over, the next asks about it here first, as it is unsaved.
        // Cancelling that question keeps the second copy too.
        if (answer != QMessageBox::Yes || !MaySetAside())
            continue;   // offered again at the next start
        const TestDocument &test = std::get<TestDocument>(read);
        Show(test);
        // Unsaved again: the file holds what it held before the crash.
        TakeAsSaved(copy.fileName, {});
        // Written without waiting for the timer, and before the left copy is deleted, so the
        // changes are not held in memory alone. It needs the modified_ and currentBytes_ that
        // TakeAsSaved has just renewed.
        WriteRecoveryCopy();
        FinishRecoveryCopy();
        DiscardCopy(copy);
    }
}

void TestDocumentController::RememberRecent(const QString &fileName)
{
    // Menu and stored list are both made from recent_, so each change to it has to renew the two
    // together.
    recent_ = WithRecentTest(recent_, fileName);
    FillRecentMenu();
    SaveRecentTests(recent_);
}

void TestDocumentController::ForgetRecent(const QString &fileName)
{
    recent_.removeAll(fileName);
    FillRecentMenu();
    SaveRecentTests(recent_);
}

void TestDocumentController::FillRecentMenu()
{
    recentMenu_->clear();
    for (int i = 0; i < recent_.size(); ++i) {
        // A copy for the action to keep: recent_ is replaced whenever a test is remembered, long
        // before the entry may be chosen.
        const QString file = recent_[i];
        // An & in a menu text marks the shortcut key, so one in a file name is doubled to be
        // shown: "A&B.arbeit" as the first entry becomes "&1 A&&B.arbeit".
        QAction *action = recentMenu_->addAction(
            QStringLiteral("&%1 %2").arg(i + 1 < 10 ? QString::number(i + 1) : QStringLiteral("1&0"),
                                         QFileInfo(file).fileName().replace(u'&', QStringLiteral("&&"))));
        action->setStatusTip(QDir::toNativeSeparators(file));
        // Goes through OpenFile, so choosing a recent test also asks about unsaved changes first.
        connect(action, &QAction::triggered, this, [this, file] { RunGuarded([&] { OpenFile(file); }); });
    }
    // With no recent tests the submenu is greyed out instead of opening empty.
    recentMenu_->setEnabled(!recent_.isEmpty());
}

// Installed on each watched window. True ends the event here; false lets the window handle it as
// usual, which is what happens to drags that carry no single local file.
bool TestDocumentController::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both kinds.
        auto *drag = static_cast<QDragMoveEvent *>(event);
        if (DraggedFile(drag->mimeData()).isEmpty())
            return false;
        drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        // Taken out as a string now, because the drag's data is no longer there when the queued
        // call runs.
        const QString file = DraggedFile(drop->mimeData());
        if (file.isEmpty())
            return false;
        drop->acceptProposedAction();
        // After the drop: the dragging program waits for its answer.
        QMetaObject::invokeMethod(
            this,
            [this, file] {
                RunGuarded([&] {
                    // A term overview gets the first look and opens in its own window; what is not
                    // one is opened here as a test.
                    if (!window_.OpenIfTermOverview(file))
                        OpenFile(file);
                });
            },
            Qt::QueuedConnection);
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}

} // namespace zensurex
