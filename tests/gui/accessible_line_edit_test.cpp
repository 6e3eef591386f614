// SPDX-License-Identifier: GPL-3.0-or-later
// Every piece of text a screen reader may ask of a text box, at every offset:
// each question answers, and the answers fit together.
#include <QAccessible>
#include <QFileDialog>
#include <QInputDialog>
#include <QPlainTextEdit>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "gui/support/shown_window.h"
#include "gui/support/test_main.h"

using namespace tavrel;
using tavrel::testing::ShownWindow;

namespace {

// Ends the whole test program if a question has not returned in time: a
// screen reader's question that never returns would otherwise hang the suite.
class Deadline {
public:
    explicit Deadline(std::chrono::seconds limit)
        : watcher_([this, limit] {
              std::unique_lock lock(mutex_);
              if (!done_.wait_for(lock, limit, [this] { return finished_; }))
                  qFatal("a question to the accessible text did not return within %d s", int(limit.count()));
          })
    {}
    ~Deadline()
    {
        {
            std::lock_guard lock(mutex_);
            finished_ = true;
        }
        done_.notify_one();
        watcher_.join();
    }

private:
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    std::thread watcher_;
};

enum class Box { Input, InputDialog, FileDialog, AboutText };

QWidget* textBox(ShownWindow& s, Box box)
{
    switch (box) {
    case Box::Input: return s.input;
    case Box::InputDialog: {
        auto* dialog = new QInputDialog(&s.w);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setInputMode(QInputDialog::TextInput);
        return dialog->findChild<QLineEdit*>();
    }
    case Box::FileDialog: {
        auto* dialog = new QFileDialog(&s.w);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setOption(QFileDialog::DontUseNativeDialog);
        return dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    }
    case Box::AboutText:
        s.w.showHelp();
        return s.w.aboutWindow() ? s.w.aboutWindow()->findChild<QPlainTextEdit*>() : nullptr;
    }
    return nullptr;
}

void setText(QWidget* box, const QString& text)
{
    if (auto* edit = qobject_cast<QLineEdit*>(box))
        edit->setText(text);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(box))
        plain->setPlainText(text);
}

}  // namespace

Q_DECLARE_METATYPE(Box)

class AccessibleLineEditTest : public QObject {
    Q_OBJECT
private slots:
    void everyQuestionAnswers_data()
    {
        QTest::addColumn<Box>("box");
        QTest::addColumn<QString>("text");
        const std::pair<const char*, Box> boxes[] = {{"input box", Box::Input},
                                                     {"input dialog", Box::InputDialog},
                                                     {"file dialog", Box::FileDialog},
                                                     {"about text", Box::AboutText}};
        for (auto [name, box] : boxes)
            for (const char* text : {"", "1000", "No solution"})
                QTest::addRow("%s, \"%s\"", name, text) << box << QString::fromLatin1(text);
    }
    void everyQuestionAnswers()
    {
        QFETCH(Box, box);
        QFETCH(QString, text);
        ShownWindow s;
        QWidget* widget = textBox(s, box);
        QVERIFY(widget);
        setText(widget, text);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(iface && iface->textInterface());
        QAccessibleTextInterface* t = iface->textInterface();
        const int length = int(text.size());
        const bool lineEdit = qobject_cast<QLineEdit*>(widget);

        Deadline deadline(std::chrono::seconds(20));
        using Ask = QString (QAccessibleTextInterface::*)(int, QAccessible::TextBoundaryType, int*, int*) const;
        for (QAccessible::TextBoundaryType boundary :
             {QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary,
              QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary}) {
            // Offsets outside the text too, where a line edit of ours answers
            // with an empty piece (Qt's text edits only warn there).
            for (int offset = lineEdit ? -1 : 0; offset <= length + (lineEdit ? 1 : 0); ++offset) {
                int at[2], before[2], after[2];
                for (auto [ask, range] : {std::pair<Ask, int*>{&QAccessibleTextInterface::textAtOffset, at},
                                          {&QAccessibleTextInterface::textBeforeOffset, before},
                                          {&QAccessibleTextInterface::textAfterOffset, after}}) {
                    const QString piece = (t->*ask)(offset, boundary, &range[0], &range[1]);
                    if (range[0] >= 0)
                        QCOMPARE(piece, text.mid(range[0], range[1] - range[0]));
                }
                if (!lineEdit || offset < 0 || offset > length)
                    continue;
                // Pieces meet: the one before ends where this one starts, the
                // one after starts where it ends, and this one holds the offset.
                const QByteArray where = QByteArray::number(boundary) + " at " + QByteArray::number(offset);
                QVERIFY2(before[1] == at[0] && after[0] == at[1], where);
                QVERIFY2(at[0] <= offset && (offset < at[1] || offset == length), where);
                // One attribute run over the whole text: Orca reads a line in
                // the runs it is given, and an empty run loses a character.
                int runStart = -1;
                int runEnd = -1;
                t->attributes(offset, &runStart, &runEnd);
                QVERIFY2(runStart == 0 && runEnd == length, where);
            }
        }
        if (QWidget* about = s.w.aboutWindow())
            about->close();
        if (lineEdit && text == QStringLiteral("No solution")) {
            // The words Ctrl+Left and Ctrl+Right land on, the last one
            // included: its end is where Qt's own code never returned.
            int start = 0;
            int end = 0;
            QCOMPARE(t->textAtOffset(0, QAccessible::WordBoundary, &start, &end), QStringLiteral("No "));
            QCOMPARE(t->textAtOffset(3, QAccessible::WordBoundary, &start, &end), QStringLiteral("solution"));
            QCOMPARE(t->textAtOffset(11, QAccessible::WordBoundary, &start, &end), QStringLiteral("solution"));
            // The selection, as a screen reader asks for the selected text.
            qobject_cast<QLineEdit*>(widget)->setSelection(3, 8);
            QCOMPARE(t->selectionCount(), 1);
            t->selection(0, &start, &end);
            QCOMPARE(std::pair(start, end), std::pair(3, 11));
        }
    }
};

TAVREL_TEST_MAIN(AccessibleLineEditTest)
#include "accessible_line_edit_test.moc"
