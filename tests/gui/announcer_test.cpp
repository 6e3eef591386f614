// SPDX-License-Identifier: GPL-3.0-or-later
// The announcer alone: what it says and when, as a screen reader would hear it.
#include <QAccessible>

#include "gui/common/announcer.h"
#include "gui/support/test_main.h"

using namespace tavrel;

namespace {

// What the announcer is showing now: a screen reader speaks its name as it
// comes into view.
QString shown(Announcer& announcer) { return announcer.isVisible() ? announcer.text() : QString(); }

void activate(QWidget& window)
{
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

}  // namespace

class AnnouncerTest : public QObject {
    Q_OBJECT
private slots:
    void waitsForItsWindowAndSaysAllTogether_data()
    {
        QTest::addColumn<bool>("comesBack");  // the window becomes active again
        QTest::newRow("window active again") << true;
        QTest::newRow("window never active") << false;
    }
    void waitsForItsWindowAndSaysAllTogether()
    {
        QFETCH(bool, comesBack);
        QWidget window;
        auto* announcer = new Announcer(&window);
        QWidget other;
        window.show();
        other.show();
        activate(other);

        announcer->announce(QStringLiteral("Find Multiples"));
        announcer->announce(QStringLiteral("The list is empty"));
        QTest::qWait(200);
        QCOMPARE(shown(*announcer), QString());  // a busy screen reader would drop it
        if (comesBack)
            activate(window);
        // With no window manager to hand the window back, it is said after a second.
        QTRY_COMPARE_WITH_TIMEOUT(shown(*announcer), QStringLiteral("Find Multiples. The list is empty"),
                                  comesBack ? 200 : 1500);
        QCOMPARE(QAccessible::queryAccessibleInterface(announcer)->role(), QAccessible::Notification);
        QCOMPARE(QAccessible::queryAccessibleInterface(announcer)->text(QAccessible::Name),
                 QStringLiteral("Find Multiples. The list is empty"));

        if (!comesBack)
            return;
        // Once heard, it leaves the window; the next announcement is new.
        QTRY_COMPARE_WITH_TIMEOUT(shown(*announcer), QString(), 5000);
        activate(window);
        announcer->announce(QStringLiteral("Copied 2 x 18"));
        QTRY_COMPARE(shown(*announcer), QStringLiteral("Copied 2 x 18"));
    }
};

TAVREL_TEST_MAIN(AnnouncerTest)
#include "announcer_test.moc"
