// SPDX-License-Identifier: GPL-3.0-or-later
#include <QPrinterInfo>

#include "gui/support/pdf_text.h"
#include "gui/support/shown_window.h"
#include "gui/support/test_main.h"

using namespace tavrel;

// Prints through the desktop's real default printer: a CUPS queue that writes
// PDF files, set up around the tests by tests/print/cups-queue.sh.
class CupsPrintTest : public QObject {
    Q_OBJECT
    QString queue_;
    // Directory the CUPS queue writes its PDF files into, read from TAVREL_CUPS_OUT. queue_ holds
    // the printer name that must match the desktop's default printer.
    QString out_;

private slots:
    // Both variables must be set. Without them the test is skipped, unless TAVREL_REQUIRE_CUPS is
    // set; then it fails, so a run that demands printing cannot pass by skipping.
    void initTestCase()
    {
        queue_ = qEnvironmentVariable("TAVREL_CUPS_QUEUE");
        out_ = qEnvironmentVariable("TAVREL_CUPS_OUT");
        if (queue_.isEmpty() || out_.isEmpty()) {
            if (qEnvironmentVariableIsSet("TAVREL_REQUIRE_CUPS"))
                QFAIL("no test print queue, though scripts/test.sh runs as root");
            QSKIP("no test print queue (tests/print/cups-queue.sh needs root and CUPS)");
        }
        // A default printer other than the test queue would send the job elsewhere, and the test
        // would then wait out its full minute for a PDF that never appears.
        QCOMPARE(QPrinterInfo::defaultPrinter().printerName(), queue_);
    }

    void printFromTheMenuBar()
    {
        // The PDF files already there are noted first, so the new job's file can be told apart
        // from the leftovers of earlier runs.
        const QStringList before = QDir(out_).entryList({QStringLiteral("*.pdf")}, QDir::Files);
        testing::ShownWindow s;
        QStringList lines;
        // 200 lines are kept both in the list and in lines, which holds the exact text expected
        // back from the PDF.
        for (int i = 1; i <= 200; ++i) {
            lines << QStringLiteral("%1 x 7 = %2").arg(i).arg(7 * i);
            QVERIFY(s.w.list().append(lines.back().toStdString()));
        }
        QString prompt, title;
        // The answer is queued before the command runs: the watcher presses Yes on the
        // confirmation box and records its text and title.
        s.watch.pressButton(QStringLiteral("Yes"), &prompt, &title);

        s.action(names::kPrintList)->trigger();

        QCOMPARE(title, QStringLiteral("Ready to print?"));
        QCOMPARE(prompt, QStringLiteral("Tavrel will now start printing."));
        QVERIFY(s.watch.allHandled());

        // The job is done when the queue is empty and its PDF has appeared.
        QString pdf;
        // The job counts as finished only when a new PDF exists and lpstat -o lists no pending job
        // for the queue. Until both hold, QTRY keeps polling.
        auto done = [&] {
            for (const QString& name : QDir(out_).entryList({QStringLiteral("*.pdf")}, QDir::Files))
                if (!before.contains(name))
                    pdf = QDir(out_).filePath(name);
            if (pdf.isEmpty())
                return false;
            QProcess lpstat;
            lpstat.start(QStringLiteral("lpstat"), {QStringLiteral("-o"), queue_});
            return lpstat.waitForFinished(10000) && lpstat.readAllStandardOutput().trimmed().isEmpty();
        };
        QTRY_VERIFY_WITH_TIMEOUT(done(), 60000);
        QVERIFY(s.clean());
        // The text taken from the PDF must match the list line for line, in order, with nothing
        // added or lost.
        QCOMPARE(testing::pdfLines(pdf), lines);
        QCOMPARE(testing::pdfPages(pdf).size(), 3);  // about seventy 10 pt lines to an A4 page
        // The PDF is removed, so later runs find none of this run's output.
        QFile::remove(pdf);
    }
};

TAVREL_TEST_MAIN(CupsPrintTest)
#include "cups_print_test.moc"
