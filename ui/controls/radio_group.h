// The forms' radio group: a titled box of radio items in one column with
// one selected index, -1 when nothing is selected. indexChanged() runs once
// on every real change to an index of 0 or more, whoever checks the item:
// a click, the keyboard, an assistive tool's toggle or the program.
#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QList>
#include <QStringList>

class QRadioButton;

namespace zensurex {

class RadioGroup : public QGroupBox {
    Q_OBJECT
    Q_PROPERTY(QStringList items READ items WRITE setItems)
    Q_PROPERTY(int itemIndex READ itemIndex WRITE setItemIndex)

public:
    explicit RadioGroup(QWidget *parent = nullptr);

    QStringList items() const;
    void setItems(const QStringList &items);
    int itemIndex() const { return index_; }
    // Below -1 counts as -1, past the last item as the last item; -1
    // clears the selection without indexChanged().
    void setItemIndex(int index);

signals:
    void indexChanged();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void buttonToggled(int index, bool checked);
    void arrangeButtons();

    QList<QRadioButton *> buttons_;
    QButtonGroup group_;
    int index_ = -1;
};

} // namespace zensurex
