// SPDX-License-Identifier: GPL-3.0-or-later
// Keeping a window's frame on its screen, alone.
#include "gui/common/window_frame.h"
#include "gui/support/test_main.h"

using namespace tavrel;

// Each data row pairs a frame with where keptWithin should leave it inside a fixed free area.
class WindowFrameTest : public QObject {
    Q_OBJECT
private slots:
    void keptWithin_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("kept");
        // The screen's free area is (100, 50) to (1099, 849).
        QTest::newRow("inside: left alone") << QRect(200, 100, 300, 200) << QRect(200, 100, 300, 200);
        // A frame whose right and bottom edges land on 1099 and 849 is still wholly inside, so it
        // stays where it is.
        QTest::newRow("touching the far edges") << QRect(800, 650, 300, 200) << QRect(800, 650, 300, 200);
        // The right edge would be 1100, one past the area, so the frame shifts left by exactly one
        // pixel.
        QTest::newRow("a pixel past the right") << QRect(801, 100, 300, 200) << QRect(800, 100, 300, 200);
        // Each axis is fixed on its own: x becomes 1100 - 300 = 800 and y becomes 850 - 200 = 650.
        QTest::newRow("past right and bottom") << QRect(1000, 800, 300, 200) << QRect(800, 650, 300, 200);
        QTest::newRow("above and left") << QRect(-40, 0, 300, 200) << QRect(100, 50, 300, 200);
        // A frame bigger than the area keeps its size and is pinned to the area's top-left corner,
        // so its top edge stays on the screen.
        QTest::newRow("larger: title bar reachable") << QRect(300, 300, 1200, 900) << QRect(100, 50, 1200, 900);
    }
    void keptWithin()
    {
        QFETCH(QRect, frame);
        QFETCH(QRect, kept);
        // QRect's right() is left + width - 1, so this area spans x 100..1099 and y 50..849.
        QCOMPARE(tavrel::keptWithin(frame, QRect(100, 50, 1000, 800)), kept);
    }
};

TAVREL_TEST_MAIN(WindowFrameTest)
#include "window_frame_test.moc"
