// SPDX-License-Identifier: GPL-3.0-or-later
// How much the windows grow for the desktop's font and screen, alone.
#include <QFontMetricsF>
#include <cmath>

#include "gui/common/design_growth.h"
#include "gui/support/test_main.h"

using namespace tavrel;

class DesignGrowthTest : public QObject {
    Q_OBJECT
private slots:
    // Sizes at or below 9 pt give no growth. Larger sizes grow in proportion: 11 pt gives 11 / 9,
    // about 1.222, and 18 pt gives 18 / 9 = 2.
    void growsWithTheFontOnly_data()
    {
        QTest::addColumn<qreal>("points");
        QTest::addColumn<qreal>("growth");
        QTest::newRow("the design's 9 pt") << 9.0 << 1.0;
        QTest::newRow("smaller: as designed") << 7.5 << 1.0;
        QTest::newRow("GNOME's 11 pt") << 11.0 << 11.0 / 9.0;
        QTest::newRow("18 pt: twice") << 18.0 << 2.0;
    }
    void growsWithTheFontOnly()
    {
        QFETCH(qreal, points);
        QFETCH(qreal, growth);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSizeF(points);
        // QCOMPARE on qreal compares fuzzily, so a computed 11.0 / 9.0 need not match bit for bit.
        QCOMPARE(fontGrowth(font), growth);
    }

    // The grown control holds the caption whole, and by no more than the
    // pixel its rounding needs.
    void captionsShowWhole_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("padding");
        QTest::addColumn<int>("designedWidth");
        // The designed widths are too narrow for the caption (40, and 12 once the 8 px frame is
        // added) in the first two rows and wide in the third. The check below holds even at 400,
        // so the growth returned can also shrink the width down to what the caption needs.
        QTest::newRow("the longest mode") << "Find GCD/HCF" << 0 << 40;
        QTest::newRow("OK with its frame") << "OK" << 8 << 12;
        QTest::newRow("room to spare") << "Find LCM" << 0 << 400;
    }
    void captionsShowWhole()
    {
        QFETCH(QString, caption);
        QFETCH(int, padding);
        QFETCH(int, designedWidth);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSizeF(16);
        // The growth that makes designedWidth just hold the caption, plus its padding, at 16 pt.
        const qreal growth = growthToShow(font, caption, padding, designedWidth);
        const qreal needed = QFontMetricsF(font).horizontalAdvance(caption) + padding;
        const qreal grown = designedWidth * growth;
        // The grown width must reach the caption's width rounded up and exceed it by at most one
        // pixel, which allows for rounding while rejecting extra growth.
        QVERIFY2(grown >= std::ceil(needed) && grown <= std::ceil(needed) + 1,
                 qPrintable(QStringLiteral("%1 px for %2 px").arg(grown).arg(needed)));
    }

    void fitsTheScreen_data()
    {
        QTest::addColumn<QSize>("designed");
        QTest::addColumn<QSize>("available");
        QTest::addColumn<qreal>("growth");
        // The growth is the smaller ratio of available to designed size. Here 900 / 300 = 3 and
        // 400 / 200 = 2 give 2, and in the next row 450 / 300 = 1.5 wins over 1000 / 200 = 5. A
        // ratio below 1 gives 1, and so does an empty designed size.
        QTest::newRow("room for twice") << QSize(300, 200) << QSize(900, 400) << 2.0;
        QTest::newRow("the lower side counts") << QSize(300, 200) << QSize(450, 1000) << 1.5;
        QTest::newRow("a small screen: as designed") << QSize(300, 200) << QSize(200, 100) << 1.0;
        QTest::newRow("nothing designed") << QSize() << QSize(800, 600) << 1.0;
    }
    void fitsTheScreen()
    {
        QFETCH(QSize, designed);
        QFETCH(QSize, available);
        QFETCH(qreal, growth);
        QCOMPARE(growthThatFits(designed, available), growth);
    }
};

TAVREL_TEST_MAIN(DesignGrowthTest)
#include "design_growth_test.moc"
