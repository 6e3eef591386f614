// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QString>

namespace tavrel {

// Where a piece of a text begins and ends: a character, a word, a sentence,
// a line. Both are -1 for an offset outside the text.
struct TextPiece {
    int start = -1;
    int end = -1;
};

enum class PieceSide { Before, At, After };

// The piece a screen reader asks for: the one holding `offset`, or the one
// before or after it. At the text's end there is no character but there is
// a last word, sentence and line. Each answer walks the text once and ends,
// whatever the text and the offset; Qt 6.4's own code never returns from
// the word at a line edit's end.
TextPiece textPiece(const QString& text, QAccessible::TextBoundaryType boundary, int offset, PieceSide side);

}  // namespace tavrel
