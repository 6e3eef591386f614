// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>

namespace tavrel {

// The input box. A QLineEdit whose text screen readers read whole: Qt 6.4
// reports a line edit's text attributes as empty runs (offset to offset),
// and Orca, which reads a line in the pieces those runs give, drops its last
// character ("No solutio"). This box's accessible text reports one run over
// the whole text and is otherwise the line edit's.
class InputEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit InputEdit(QWidget* parent = nullptr);

    // Where the character at `offset` is drawn, in the box's coordinates.
    QRect characterRect(int offset) const;
};

}  // namespace tavrel
