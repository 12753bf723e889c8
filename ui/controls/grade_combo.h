// The combo box edtMiddle: editable, at most three typed characters, and a
// list that pops up beside the field as soon as the user types, without
// taking the keyboard from it. edited() answers the user's typing and
// choosing only; the program's changes of text or list stay silent.
#pragma once

#include <QComboBox>

namespace zensurex {

class GradeCombo : public QComboBox {
    Q_OBJECT

public:
    static constexpr int MaxTypedLength = 3;

    explicit GradeCombo(QWidget *parent = nullptr);

    // New list entries; the text stays as it was.
    void replaceItems(const QStringList &items);

signals:
    void edited();
};

} // namespace zensurex
