// SPDX-License-Identifier: GPL-3.0-or-later
// A box is put back over its window only while the window manager may still
// be placing it: where the user drags it later, it stays.
#include <QDialog>

#include "gui/common/kept_over_parent.h"
#include "gui/support/test_main.h"

using tavrel::KeptOverParent;

class KeptOverParentTest : public QObject {
    Q_OBJECT
private slots:
    void putBackOnlyWhileItSettles_data()
    {
        QTest::addColumn<int>("movedAfterMs");
        QTest::addColumn<bool>("putBack");
        QTest::newRow("moved as it is placed") << 0 << true;
        QTest::newRow("dragged aside later") << int(KeptOverParent::kSettleMs) + 300 << false;
    }
    void putBackOnlyWhileItSettles()
    {
        QFETCH(int, movedAfterMs);
        QFETCH(bool, putBack);
        QWidget window;
        window.setGeometry(100, 100, 400, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QDialog box(&window);
        box.resize(120, 80);
        new KeptOverParent(&box);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QTest::qWait(movedAfterMs);
        box.move(window.frameGeometry().bottomRight() + QPoint(150, 150));
        QTest::qWait(50);
        QCOMPARE(window.frameGeometry().contains(box.frameGeometry().center()), putBack);
    }
};

TAVREL_TEST_MAIN(KeptOverParentTest)
#include "kept_over_parent_test.moc"
