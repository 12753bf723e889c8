// The term overview's dialogs: a column's name, category and weight; the
// categories and the overview's settings; the near names to join. Each
// shows a value and gives the changed one back; OK stays off while a field
// cannot be read.
#pragma once

// moc cannot read C++20's <concepts>, which the exact fractions bring in;
// it needs nothing of the engine's.
#ifndef Q_MOC_RUN
#include "term_overview.h"
#endif

#include <QDialog>

#include <memory>
#include <optional>
#include <utility>

namespace Ui {
class TermColumnDialog;
class TermSettingsDialog;
class TermJoinDialog;
} // namespace Ui

namespace zensurex {

class TermColumnDialog : public QDialog {
    Q_OBJECT

public:
    // Without a name field for the tests, which are named by their titles.
    TermColumnDialog(const QString &caption, const TermOverview &overview, const TermAssessment &column, bool askName,
                     char decimalSeparator, QWidget *parent = nullptr);
    ~TermColumnDialog() override;
    // The column as changed; its test file as given.
    TermAssessment Column() const;

private:
    void Check();

    std::unique_ptr<Ui::TermColumnDialog> ui_;
    TermAssessment column_;
    bool askName_;
    char separator_;
};

class TermSettingsDialog : public QDialog {
    Q_OBJECT

public:
    TermSettingsDialog(const TermOverview &overview, char decimalSeparator, QWidget *parent = nullptr);
    ~TermSettingsDialog() override;
    // The overview with the categories and settings as changed; an
    // assessment whose category went moves to the first one.
    TermOverview Changed() const;

private:
    void AddCategory();
    void RemoveCategory();
    void Check();
    std::optional<std::vector<TermCategory>> ReadCategories() const;

    std::unique_ptr<Ui::TermSettingsDialog> ui_;
    TermOverview overview_;
    std::vector<int> origins_;   // each row's category before, -1 for a new one
    char separator_;
};

class TermJoinDialog : public QDialog {
    Q_OBJECT

public:
    // pairs index into the overview's students.
    TermJoinDialog(const TermOverview &overview, std::vector<std::pair<int, int>> pairs, QWidget *parent = nullptr);
    ~TermJoinDialog() override;
    std::optional<std::pair<int, int>> Chosen() const;

private:
    std::unique_ptr<Ui::TermJoinDialog> ui_;
    std::vector<std::pair<int, int>> pairs_;
};

} // namespace zensurex
