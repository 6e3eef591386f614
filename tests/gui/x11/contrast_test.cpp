// SPDX-License-Identifier: GPL-3.0-or-later
// The contrast of what the windows draw, measured from their pixels under
// the desktop style this run is given (ctest runs it once per style):
// TAVREL_EXPECTED_CONTRAST=high asks 7:1 of every text, the highlighted line
// included; otherwise every text but the highlighted line reaches 4.5:1.
// The keyboard focus changes what it marks by 3:1 or more in every style.
#include <QMessageBox>
#include <QPlainTextEdit>
#include <optional>
#include <xcb/xcb.h>

#include "appearance/contrast.h"
#include "appearance/high_contrast_colours.h"
#include "gui/about_window/about_window.h"
#include "gui/common/desktop_contrast_followed.h"
#include "gui/common/focus_marks.h"
#include "gui/common/rgb_colour.h"
#include "gui/support/shown_window.h"
#include "gui/support/test_main.h"

using namespace tavrel;
using tavrel::testing::ShownWindow;

namespace {

// The floor for text when high contrast is not expected; the high-contrast floor,
// kHighContrastText, comes from the included colours header.
constexpr double kOrdinaryText = 4.5;
// The least ratio by which a pixel must differ between the focused and unfocused drawings to count
// as part of the focus mark.
constexpr double kFocusChange = 3.0;

// Only the exact value "high" selects the stricter floor; unset or any other value means ordinary
// contrast.
bool highContrastExpected() { return qgetenv("TAVREL_EXPECTED_CONTRAST") == "high"; }

Rgb rgb(QRgb pixel) { return rgbOf(QColor::fromRgb(pixel)); }

// Converting to RGB32 forces every pixel opaque, so equal colours give equal QRgb keys when
// counted and compared.
QImage drawn(QWidget* widget) { return widget->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// A text's contrast as drawn: its ground is the commonest colour in `area`,
// its ink the pixel that stands furthest from that.
double textContrast(const QImage& image, const QRect& area)
{
    QHash<QRgb, int> counts;
    // Clipping keeps pixel() inside the image. An area wholly outside leaves counts empty, ground
    // stays 0 and the ratio returned is 1.
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[image.pixel(x, y)];
    // The strict > keeps the first colour reached among equally common ones, in the hash's own
    // order.
    QRgb ground = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most)
            std::tie(ground, most) = std::pair(it.key(), it.value());
    // Starting at 1, a colour's ratio to itself, makes a one-colour area read 1:1.
    double best = 1;
    // The ink is taken to be whichever colour in the area stands furthest from the ground, so a
    // single pixel of that colour is enough to set the result.
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        best = std::max(best, contrastRatio(rgb(it.key()), rgb(ground)));
    return best;
}

// How many pixels the focus changes by `ratio` or more.
int pixelsChangedBy(const QImage& focused, const QImage& unfocused, double ratio)
{
    int changed = 0;
    // Only the overlap of the two images is compared. Each bool result adds 0 or 1 to the count.
    for (int y = 0; y < std::min(focused.height(), unfocused.height()); ++y)
        for (int x = 0; x < std::min(focused.width(), unfocused.width()); ++x)
            changed += contrastRatio(rgb(focused.pixel(x, y)), rgb(unfocused.pixel(x, y))) >= ratio;
    return changed;
}

bool tabTo(QWidget* target)
{
    // Tab moves the focus along from wherever it is, and presses stop once the target has it or
    // after six tries.
    for (int presses = 0; presses < 6 && QApplication::focusWidget() != target; ++presses)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Gives the focus change and the repaint time to happen before the caller grabs the widget.
    QTest::qWait(50);
    // Reports failure if six presses did not reach the target.
    return target->hasFocus();
}

// The widget's rectangle in the window's coordinates, for cutting its area out of a grab of the
// whole window.
QRect within(QWidget* widget, QWidget* window) { return QRect(widget->mapTo(window, QPoint()), widget->size()); }

// An XSETTINGS manager of this test's own, as GNOME's settings daemon is one.
class PublishedSettings {
public:
    PublishedSettings()
    {
        // A null display name makes xcb use the DISPLAY environment variable.
        connection_ = xcb_connect(nullptr, nullptr);
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        window_ = xcb_generate_id(connection_);
        // A 1x1 input-only window that is not mapped here. It exists only to hold the settings
        // property and own the selection.
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        // The same atom is used below as both the property's name and its type.
        settings_ = atom("_XSETTINGS_SETTINGS");
    }
    // Closing the connection makes the X server destroy the window, which also gives up the
    // selection.
    ~PublishedSettings() { xcb_disconnect(connection_); }

    void publishTheme(const QByteArray& name)
    {
        // The XSETTINGS header starts with a byte-order byte, where 0 means least significant byte
        // first, as append writes. Three unused bytes follow.
        QByteArray block("\0\0\0\0", 4);
        // Each publish bumps the serial, and the setting's last-change serial below repeats it.
        append(block, ++serial_);
        append(block, 1);                       // one setting
        // Type 1 marks a string value, followed by one unused byte.
        block.append(char(1)).append(char(0));  // a string
        const QByteArray key("Net/ThemeName");
        // The name's length is written as 16 bits, low byte first, then the name is padded to a
        // multiple of four. "Net/ThemeName" is 13 bytes, so 3 zero bytes follow.
        block.append(char(key.size() & 0xff)).append(char(key.size() >> 8)).append(padded(key));
        append(block, serial_);
        append(block, static_cast<std::uint32_t>(name.size()));
        block.append(padded(name));
        // Format 8 stores the block byte for byte, replacing whatever was published before.
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window_, settings_, settings_, 8,
                            static_cast<std::uint32_t>(block.size()), block.constData());
        // The selection is claimed only on the first publish; later calls just replace the
        // property.
        if (serial_ == 1)
            xcb_set_selection_owner(connection_, window_, atom("_XSETTINGS_S0"), XCB_CURRENT_TIME);
        // Without the flush the requests would stay in xcb's buffer while the test waits for the
        // program to react.
        xcb_flush(connection_);
    }

private:
    xcb_atom_t atom(const char* name)
    {
        // Passing 0 for only_if_exists creates the atom if the server lacks it. The reply is
        // malloc'd by xcb, hence free.
        auto* reply = xcb_intern_atom_reply(connection_,
                                            xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(qstrlen(name)),
                                                            name),
                                            nullptr);
        const xcb_atom_t out = reply->atom;
        free(reply);
        return out;
    }
    static void append(QByteArray& block, std::uint32_t value)
    {
        for (int i = 0; i < 4; ++i)
            block.append(char(value >> (8 * i) & 0xff));
    }
    // The outer % 4 turns a full four into none. "HighContrast" (12 bytes) gets no padding, and
    // "Adwaita" (7 bytes) gets one.
    static QByteArray padded(QByteArray bytes) { return bytes.append(QByteArray((4 - bytes.size() % 4) % 4, '\0')); }

    xcb_connection_t* connection_;
    xcb_window_t window_;
    xcb_atom_t settings_;
    // Starting at 0 makes the first publish send serial 1, which is what claims the selection.
    std::uint32_t serial_ = 0;
};

}  // namespace

class ContrastTest : public QObject {
    Q_OBJECT
    std::optional<DesktopContrastFollowed> contrast_;
    // A fresh window for each test function, made in init and destroyed in cleanup.
    std::optional<ShownWindow> shown_;

    // Find Factors of 36 listed, line 2 highlighted, the list focused.
    void listWithLine2Highlighted()
    {
        shown_->enter("36");
        shown_->results->setFocus();
        // Index 1 is the second row, since rows count from 0.
        shown_->select(1);
        QTest::qWait(50);
    }

private slots:
    void initTestCase()
    {
        // Both the grabs and the settings manager assume X11, so any other platform fails here at
        // once.
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        // As the program starts.
        markFocus();
        contrast_.emplace();
    }
    void init() { shown_.emplace(); }
    void cleanup() { shown_.reset(); }

    void everyTextReadsAsTheStyleAsks()
    {
        listWithLine2Highlighted();
        // Puts text in the input box, so the box has ink to measure.
        shown_->input->setText(QStringLiteral("1234"));
        const double wanted = highContrastExpected() ? kHighContrastText : kOrdinaryText;
        QWidget* window = &shown_->w;
        const QImage image = drawn(window);
        // Rows' visualRects are in viewport coordinates, so they are shifted by the viewport's
        // offset in the window.
        const QRect rowsAt = within(shown_->results->viewport(), window);
        const auto row = [&](int r) {
            return shown_->results->visualRect(shown_->results->model()->index(r, 0)).translated(rowsAt.topLeft());
        };
        // The input box and OK are shrunk by 3 and 4 pixels a side, keeping their frame edges out
        // of the measured area.
        const QList<std::pair<const char*, QRect>> texts = {
            {"mode label", within(shown_->modeLabel, window)},
            {"input box", within(shown_->input, window).adjusted(3, 3, -3, -3)},
            {"plain line", row(0)},
            {"OK", within(shown_->w.findChild<QPushButton*>(names::kOk), window).adjusted(4, 4, -4, -4)},
        };
        for (const auto& [what, area] : texts)
            QVERIFY2(textContrast(image, area) >= wanted,
                     qPrintable(QStringLiteral("%1: %2:1").arg(what).arg(textContrast(image, area), 0, 'f', 1)));
        // The highlighted row is only logged unless high contrast is expected; then it must reach
        // 7:1 like every other text.
        const double highlighted = textContrast(image, row(1));
        qInfo("highlighted line %.1f:1, plain line %.1f:1", highlighted, textContrast(image, row(0)));
        if (highContrastExpected())
            QVERIFY2(highlighted >= kHighContrastText, qPrintable(QString::number(highlighted)));
    }

    void theAboutWindowAndMessageBoxesRead()
    {
        const double wanted = highContrastExpected() ? kHighContrastText : kOrdinaryText;
        shown_->action(names::kHelp)->trigger();
        QWidget* about = shown_->w.aboutWindow();
        // Grabbing before the window is exposed could measure an undrawn window.
        QVERIFY(about && QTest::qWaitForWindowExposed(about));
        const QImage image = drawn(about);
        for (const char* name :
             {names::kAboutHeading, names::kAboutVersion, names::kAboutCreator, names::kAboutReleaseDate}) {
            auto* label = about->findChild<QWidget*>(name);
            QVERIFY(label);
            QVERIFY2(textContrast(image, within(label, about)) >= wanted, name);
        }
        auto* text = about->findChild<QPlainTextEdit*>(names::kGettingStarted);
        QVERIFY(text);
        QVERIFY(textContrast(image, within(text->viewport(), about)) >= wanted);
        about->close();

        // Find Factors of 0 answers with a message box.
        double boxText = 0;
        // The box is measured before OK is clicked, because clicking closes it. If no label is
        // found, boxText stays 0 and the last check fails.
        shown_->watch.expect([&](QWidget* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            auto* label = dialog->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            if (label)
                boxText = textContrast(drawn(dialog), within(label, dialog));
            if (box)
                box->button(QMessageBox::Ok)->click();
        });
        shown_->enter("0");
        QTRY_VERIFY(shown_->clean());
        QVERIFY2(boxText >= wanted, qPrintable(QString::number(boxText)));
    }

    void theFocusIsVisible_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("input box") << QString::fromLatin1(names::kInput);
        QTest::newRow("list and its current line") << QString::fromLatin1(names::kResults);
        QTest::newRow("OK") << QString::fromLatin1(names::kOk);
    }
    void theFocusIsVisible()
    {
        QFETCH(QString, control);
        listWithLine2Highlighted();
        auto* widget = shown_->w.findChild<QWidget*>(control);
        QVERIFY(widget);
        // Elsewhere first, then on the control: the same control drawn both ways.
        QWidget* elsewhere = widget == shown_->input ? static_cast<QWidget*>(shown_->results) : shown_->input;
        // Moved by Tab, as styles mark the focus only once keys move it.
        QVERIFY(tabTo(elsewhere));
        const QImage unfocused = drawn(widget);
        QVERIFY(tabTo(widget));
        const QImage focused = drawn(widget);
        // A mark at least as long as a quarter of the control's edge.
        const int wanted = (widget->width() + widget->height()) / 2;
        const int changed = pixelsChangedBy(focused, unfocused, kFocusChange);
        qInfo("%d pixels change by 3:1 or more", changed);
        QVERIFY2(changed >= wanted,
                 qPrintable(QStringLiteral("%1 pixels change by 3:1, %2 wanted").arg(changed).arg(wanted)));
    }

    // GNOME's high-contrast switch changes the theme name it publishes; a
    // running program follows at once, and back.
    void followsTheDesktopWhileRunning()
    {
        if (qEnvironmentVariableIsEmpty("TAVREL_CONTRAST_PUBLISH"))
            QSKIP("run with TAVREL_CONTRAST_PUBLISH=1 on a display no settings manager serves");
        // Kept so the palette can be checked as fully restored once the ordinary theme returns.
        const QPalette ordinary = QApplication::palette();
        PublishedSettings desktop;
        // Published before DesktopContrastFollowed is built, so it must read High at construction,
        // with no waiting.
        desktop.publishTheme("HighContrast");
        DesktopContrastFollowed following;  // as at start, with a manager there
        QCOMPARE(following.applied(), DesktopContrast::High);
        desktop.publishTheme("HighContrastInverse");
        // A later change reaches the program through the event loop, hence the retrying compare.
        QTRY_COMPARE(following.applied(), DesktopContrast::HighInverse);
        // The inverse theme must give a dark base colour.
        QVERIFY(QApplication::palette().color(QPalette::Base).lightness() < 128);
        listWithLine2Highlighted();
        const QImage image = drawn(&shown_->w);
        const QRect rowsAt = within(shown_->results->viewport(), &shown_->w);
        const QRect line2 =
            shown_->results->visualRect(shown_->results->model()->index(1, 0)).translated(rowsAt.topLeft());
        QVERIFY(textContrast(image, line2) >= kHighContrastText);
        desktop.publishTheme("Adwaita");
        QTRY_COMPARE(following.applied(), DesktopContrast::Ordinary);
        // Returning to the ordinary theme must give back the exact palette the test started with.
        QCOMPARE(QApplication::palette(), ordinary);
    }
};

TAVREL_TEST_MAIN(ContrastTest)
#include "contrast_test.moc"
