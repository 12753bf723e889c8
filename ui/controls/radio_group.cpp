#include "radio_group.h"

#include <QFontMetrics>
#include <QRadioButton>

#include <algorithm>

namespace zensurex {

RadioGroup::RadioGroup(QWidget *parent) : QGroupBox(parent)
{
    // Not idClicked: an assistive tool checks an item without a click.
    connect(&group_, &QButtonGroup::idToggled, this, &RadioGroup::buttonToggled);
}

QStringList RadioGroup::items() const
{
    QStringList texts;
    for (const QRadioButton *button : buttons_)
        texts << button->text();
    return texts;
}

void RadioGroup::setItems(const QStringList &items)
{
    qDeleteAll(buttons_);
    buttons_.clear();
    index_ = -1;
    for (int i = 0; i < items.size(); ++i) {
        auto *button = new QRadioButton(items[i], this);
        group_.addButton(button, i);
        buttons_ << button;
        button->show();
    }
    arrangeButtons();
}

void RadioGroup::setItemIndex(int index)
{
    index = std::clamp(index, -1, static_cast<int>(buttons_.size()) - 1);
    if (index == index_)
        return;
    index_ = index;
    if (index < 0) {
        group_.setExclusive(false);
        for (QRadioButton *button : buttons_)
            button->setChecked(false);
        group_.setExclusive(true);
        return;
    }
    buttons_[index]->setChecked(true);
    emit indexChanged();
}

// setItemIndex records the index before it checks the item, so a change by
// the program runs indexChanged() there, once.
void RadioGroup::buttonToggled(int index, bool checked)
{
    if (!checked || index == index_)
        return;
    index_ = index;
    emit indexChanged();
}

void RadioGroup::resizeEvent(QResizeEvent *event)
{
    QGroupBox::resizeEvent(event);
    arrangeButtons();
}

// Items share the height below the caption evenly, as the classic radio
// group lays them out; the combo box beside "Eingabe 50%" relies on it.
void RadioGroup::arrangeButtons()
{
    if (buttons_.isEmpty())
        return;
    const int textHeight = QFontMetrics(font()).height();
    const int rows = static_cast<int>(buttons_.size());
    const int free = height() - textHeight - 5;
    const int rowHeight = free / rows;
    const int top = textHeight + 1 + (free % rows) / 2;
    for (int i = 0; i < rows; ++i)
        buttons_[i]->setGeometry(8, top + i * rowHeight, width() - 10, rowHeight);
}

} // namespace zensurex
