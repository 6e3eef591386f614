// SPDX-License-Identifier: GPL-3.0-or-later
// The announcer alone: what it says and when, as a screen reader would hear it.
#include <QAccessible>

#include "gui/common/announcer.h"
#include "gui/support/announcements_heard.h"
#include "gui/support/test_main.h"

using namespace tavrel;
using tavrel::testing::Heard;

namespace {

// Every announcement a screen reader was given, in order.
QList<Heard> heard;
void recordEvent(QAccessibleEvent* event)
{
    if (const auto announcement = tavrel::testing::announcementIn(event))
        heard << *announcement;
}
QString lastHeard() { return heard.isEmpty() ? QString() : heard.last().text; }

// The offscreen platform has no accessibility bridge, and Qt 6.4 sends it
// nothing: the stand-in is heard as it shows, by the name it shows with.
class ShowsHeard : public QObject {
public:
    explicit ShowsHeard(Announcer* announcer) : QObject(announcer) { announcer->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            heard << Heard{static_cast<Announcer*>(watched)->text(), false};
        return false;
    }
};

void activate(QWidget& window)
{
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

}  // namespace

class AnnouncerTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QAccessible::installUpdateHandler(recordEvent); }
    void init()
    {
        QAccessible::setActive(true);
        heard.clear();
    }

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
        if (QT_VERSION < QT_VERSION_CHECK(6, 8, 0))
            new ShowsHeard(announcer);
        QWidget other;
        window.show();
        other.show();
        activate(other);

        announcer->announce(QStringLiteral("Find Multiples"));
        announcer->announce(QStringLiteral("The list is empty"));
        QTest::qWait(200);
        QCOMPARE(heard.size(), 0);  // a busy screen reader would drop it
        if (comesBack)
            activate(window);
        // With no window manager to hand the window back, it is said after a second.
        QTRY_COMPARE_WITH_TIMEOUT(lastHeard(), QStringLiteral("Find Multiples. The list is empty"),
                                  comesBack ? 200 : 1500);
        QCOMPARE(heard.size(), 1);
        QVERIFY(!heard.last().assertive);

        if (!comesBack)
            return;
        // The next announcement says its own text, never the last one's;
        // an error among what waits makes all of it interrupt.
        QTest::qWait(200);
        announcer->announce(QStringLiteral("Copied 2 x 18"));
        QTRY_COMPARE(lastHeard(), QStringLiteral("Copied 2 x 18"));
        announcer->announce(QStringLiteral("Find Factors"));
        announcer->announce(QStringLiteral("ERROR! Overflow"), Announcer::Urgency::Assertive);
        QTRY_COMPARE(lastHeard(), QStringLiteral("Find Factors. ERROR! Overflow"));
        QCOMPARE(heard.size(), 3);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        QVERIFY(heard.last().assertive);
#else
        // The stand-in: a notification object, which leaves the window once heard.
        QCOMPARE(QAccessible::queryAccessibleInterface(announcer)->role(), QAccessible::Notification);
        QTRY_VERIFY_WITH_TIMEOUT(!announcer->isVisible(), 5000);
#endif
    }
};

TAVREL_TEST_MAIN(AnnouncerTest)
#include "announcer_test.moc"
