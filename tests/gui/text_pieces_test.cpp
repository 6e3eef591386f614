// SPDX-License-Identifier: GPL-3.0-or-later
// The pieces a screen reader asks of a text, each from its own table: what
// the line edits answer rests on these.
#include <QtTest>

#include "gui/common/text_pieces.h"
#include "gui/support/test_main.h"

using tavrel::PieceSide;
using tavrel::TextPiece;

// These let addColumn and QFETCH carry the two enum types.
Q_DECLARE_METATYPE(PieceSide)
Q_DECLARE_METATYPE(QAccessible::TextBoundaryType)

class TextPiecesTest : public QObject {
    Q_OBJECT
private slots:
    void pieceAroundAnOffset_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QAccessible::TextBoundaryType>("boundary");
        QTest::addColumn<int>("offset");
        QTest::addColumn<PieceSide>("side");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        const QString words = QStringLiteral("No solution");
        const QString lines = QStringLiteral("1 x 36\n2 x 18");
        using A = QAccessible;
        // In "No solution", offset 1 lies in "No", and the piece runs 0 to 3 with the trailing
        // space; the end is exclusive.
        QTest::newRow("a word with its space") << words << A::WordBoundary << 1 << PieceSide::At << 0 << 3;
        QTest::newRow("the word after") << words << A::WordBoundary << 1 << PieceSide::After << 3 << 11;
        // At offset 11, the text's length, the last word 3 to 11 is still found, while no
        // character starts there, giving the empty piece 11 to 11.
        QTest::newRow("the last word at the end") << words << A::WordBoundary << 11 << PieceSide::At << 3 << 11;
        // Nothing precedes offset 0, so the piece is empty at 0.
        QTest::newRow("no word before the first") << words << A::WordBoundary << 0 << PieceSide::Before << 0 << 0;
        QTest::newRow("no character at the end") << words << A::CharBoundary << 11 << PieceSide::At << 11 << 11;
        QTest::newRow("the last character before it")
            << words << A::CharBoundary << 11 << PieceSide::Before << 10 << 11;
        // "1 x 36\n" runs 0 to 7 with its break, and the next line runs 7 to 13.
        QTest::newRow("a line with its break") << lines << A::LineBoundary << 2 << PieceSide::At << 0 << 7;
        QTest::newRow("the next line") << lines << A::LineBoundary << 2 << PieceSide::After << 7 << 13;
        QTest::newRow("the whole text") << lines << A::NoBoundary << 5 << PieceSide::At << 0 << 13;
        // Offset 12 lies beyond the 11 characters, so both ends are -1; in an empty text, offset 0
        // gives an empty piece at 0 rather than -1.
        QTest::newRow("outside the text") << words << A::WordBoundary << 12 << PieceSide::At << -1 << -1;
        QTest::newRow("an empty text") << QString() << A::WordBoundary << 0 << PieceSide::At << 0 << 0;
    }
    void pieceAroundAnOffset()
    {
        QFETCH(QString, text);
        QFETCH(QAccessible::TextBoundaryType, boundary);
        QFETCH(int, offset);
        QFETCH(PieceSide, side);
        QFETCH(int, start);
        QFETCH(int, end);
        const TextPiece piece = tavrel::textPiece(text, boundary, offset, side);
        QCOMPARE(piece.start, start);
        QCOMPARE(piece.end, end);
    }
};

TAVREL_TEST_MAIN(TextPiecesTest)
#include "text_pieces_test.moc"
