// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/common/accessible_line_edit.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>
#include <algorithm>

#include "gui/common/accessible_interface.h"
#include "gui/common/text_pieces.h"

namespace tavrel {
namespace {

// Accessible side of a QLineEdit, answering the text and editable-text interfaces straight from
// the edit on every call and keeping no text of its own, so what a screen reader gets always
// matches what the edit holds at that moment.
class AccessibleLineEdit : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
public:
    explicit AccessibleLineEdit(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

    // The constructor takes only a QLineEdit, so the widget it wraps is always that edit and the
    // cast holds.
    QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }

    QString text(QAccessible::Text kind) const override
    {
        // The value is the edit's whole text; the name, description and other kinds come from the
        // plain widget.
        if (kind == QAccessible::Value)
            return edit()->text();
        return QAccessibleWidget::text(kind);
    }
    void setText(QAccessible::Text kind, const QString& text) override
    {
        if (kind == QAccessible::Value)
            edit()->setText(text);
        else
            QAccessibleWidget::setText(kind, text);
    }
    QAccessible::State state() const override
    {
        // Editable and selectable are set on top of the widget's own state, whatever that reports,
        // so the line is read as text that can be typed in.
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = true;
        s.selectableText = true;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // Both text interfaces are this same object; any other kind goes to the widget.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // Selection: a line edit has at most one.
    void selection(int index, int* start, int* end) const override
    {
        *start = *end = 0;
        // Any index but 0, or no selection, gives the empty range 0 to 0; the end is the start
        // plus the length of the selected text.
        if (index == 0 && edit()->hasSelectedText()) {
            *start = edit()->selectionStart();
            *end = *start + int(edit()->selectedText().size());
        }
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    // A line edit holds one selection, so adding one replaces it.
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override
    {
        if (index == 0)
            edit()->deselect();
    }
    void setSelection(int index, int start, int end) override
    {
        // Qt takes a start and a length: start 2, end 5 selects three characters.
        if (index == 0)
            edit()->setSelection(start, end - start);
    }

    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }

    QString text(int start, int end) const override
    {
        const QString all = edit()->text();
        // Start is clamped into the text; a negative end means the text's end, any other end is
        // kept between start and the end. With "abc", (1, -1) gives "bc" and (2, 10) gives "c".
        start = std::clamp(start, 0, int(all.size()));
        end = end < 0 ? int(all.size()) : std::clamp(end, start, int(all.size()));
        return all.mid(start, end - start);
    }
    int characterCount() const override { return int(edit()->text().size()); }

    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override
    {
        return piece(offset, boundary, PieceSide::Before, start, end);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override
    {
        return piece(offset, boundary, PieceSide::At, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const override
    {
        return piece(offset, boundary, PieceSide::After, start, end);
    }

    QRect characterRect(int offset) const override
    {
        // Measured from the caret, which Qt places with the text's scrolling
        // and alignment already taken into account.
        const QFontMetrics metrics(edit()->font());
        const QString shown = edit()->displayText();
        const QRect caret = edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        // Where offset 0 would stand: the caret's centre less the width of the shown text before
        // the cursor. Caret centre at 50 with "ab" 14 px wide before it puts offset 0 at 36;
        // offset 1 after a 7 px "a" then starts at 43.
        const int caretX = caret.center().x() - metrics.horizontalAdvance(shown.left(edit()->cursorPosition()));
        const int left = caretX + metrics.horizontalAdvance(shown.left(offset));
        // At least one pixel, so the offset at the text's end, with no character to measure, still
        // gets a rectangle.
        const int width = std::max(1, metrics.horizontalAdvance(shown.mid(offset, 1)));
        return QRect(edit()->mapToGlobal(QPoint(left, caret.top())), QSize(width, caret.height()));
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }
    // Only the start is used: the caret moves there and the end is ignored.
    void scrollToSubstring(int start, int) override { edit()->setCursorPosition(start); }

    // One run over the whole text, with no attributes of its own.
    QString attributes(int offset, int* start, int* end) const override
    {
        const int count = characterCount();
        // Offsets 0 through the count are valid, the count being the end; outside them both ends
        // are -1.
        if (offset < 0 || offset > count) {
            *start = *end = -1;
            return {};
        }
        *start = 0;
        *end = count;
        return {};
    }

    void deleteText(int start, int end) override { replaceText(start, end, QString()); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    // Deleting and inserting both come here. The range is clamped as in text(), and the whole text
    // is set anew: with "abc", (1, 2, "XY") gives "aXYc".
    void replaceText(int start, int end, const QString& text) override
    {
        QString all = edit()->text();
        start = std::clamp(start, 0, int(all.size()));
        end = std::clamp(end, start, int(all.size()));
        edit()->setText(all.replace(start, end - start, text));
    }

private:
    QString piece(int offset, QAccessible::TextBoundaryType boundary, PieceSide side, int* start, int* end) const
    {
        const QString all = edit()->text();
        const TextPiece found = textPiece(all, boundary, offset, side);
        *start = found.start;
        *end = found.end;
        // A negative start from textPiece means no piece, which gives empty text, with the ends
        // passed on as textPiece set them.
        return found.start < 0 ? QString() : all.mid(found.start, found.end - found.start);
    }
};

}  // namespace

// The interface is installed once, for every QLineEdit, however often this is called.
void readLineEditsWhole() { useAccessibleInterface<QLineEdit, AccessibleLineEdit>(); }

}  // namespace tavrel
