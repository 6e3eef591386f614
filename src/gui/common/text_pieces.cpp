// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/common/text_pieces.h"

#include <QTextBoundaryFinder>
#include <algorithm>
#include <vector>

namespace tavrel {
namespace {

// Where each piece starts, in order, and the text's end last.
std::vector<int> pieceBounds(const QString& text, QAccessible::TextBoundaryType boundary)
{
    const int length = int(text.size());
    std::vector<int> bounds{0};
    switch (boundary) {
    case QAccessible::CharBoundary:
        for (int i = 1; i < length; ++i)
            if (!(text[i].isLowSurrogate() && text[i - 1].isHighSurrogate()))
                bounds.push_back(i);
        break;
    case QAccessible::WordBoundary:
    case QAccessible::SentenceBoundary: {
        // A word piece runs from a word's start to the next word's, spaces
        // and all, as screen readers expect.
        const bool words = boundary == QAccessible::WordBoundary;
        QTextBoundaryFinder finder(words ? QTextBoundaryFinder::Word : QTextBoundaryFinder::Sentence, text);
        int last = 0;
        for (int at = finder.toNextBoundary(); at > last && at < length; last = at, at = finder.toNextBoundary())
            if (!words || finder.boundaryReasons().testFlag(QTextBoundaryFinder::StartOfItem))
                bounds.push_back(at);
        break;
    }
    case QAccessible::LineBoundary:
    case QAccessible::ParagraphBoundary:
        for (int i = 1; i < length; ++i)
            if (text[i - 1] == QLatin1Char('\n'))
                bounds.push_back(i);
        break;
    case QAccessible::NoBoundary: break;
    }
    bounds.push_back(length);
    return bounds;
}

}  // namespace

TextPiece textPiece(const QString& text, QAccessible::TextBoundaryType boundary, int offset, PieceSide side)
{
    const int length = int(text.size());
    if (offset < 0 || offset > length)
        return {};
    if (length == 0)
        return {0, 0};
    const std::vector<int> bounds = pieceBounds(text, boundary);
    const int pieces = int(bounds.size()) - 1;
    // The piece holding the offset; at the end, the character piece is the
    // empty one after the last, any other the last piece.
    int piece = int(std::upper_bound(bounds.begin(), bounds.end(), offset) - bounds.begin()) - 1;
    if (offset == length && boundary != QAccessible::CharBoundary)
        piece = pieces - 1;
    switch (side) {
    case PieceSide::Before: --piece; break;
    case PieceSide::At: break;
    case PieceSide::After: ++piece; break;
    }
    if (piece < 0)
        return {0, 0};
    if (piece >= pieces)
        return {length, length};
    return {bounds[piece], bounds[piece + 1]};
}

}  // namespace tavrel
