// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/platform/qt_printer.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include "gui/common/progress_dialog.h"
#include "gui/common/twips.h"
#include "gui/common/widget_names.h"

namespace tavrel {

QtPrinter::QtPrinter(QWidget* parent, Options options) : parent_(parent), options_(std::move(options)) {}

QtPrinter::~QtPrinter() { release(); }

// Drops the progress dialog, ends the painter while the printer it paints on still exists, and
// then frees both. Every step checks or resets a pointer, so calling it again on an empty printer
// does nothing.
void QtPrinter::release()
{
    progress_.reset();
    if (painter_ && painter_->isActive())
        painter_->end();
    painter_.reset();
    printer_.reset();
}

PrintStatus QtPrinter::begin(const PrintSettings& settings, std::size_t lineCount)
{
    // A second begin() without end() throws away the job in progress rather than adding to it.
    release();
    if (options_.pdfPath.isEmpty()) {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull())
            return PrintStatus::NoPrinter;
        printer_ = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    } else {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setOutputFileName(options_.pdfPath);
    }
    printer_->setDocName(QStringLiteral("Tavrel"));
    printer_->setCreator(QStringLiteral("Tavrel"));

    painter_ = std::make_unique<QPainter>();
    // After a failed begin() the painter is null, so every later printLine() and end() returns
    // Failed.
    if (!painter_->begin(printer_.get())) {
        release();
        return PrintStatus::Failed;
    }
    QFont font(QString::fromStdString(settings.fontName));
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSizeF(settings.fontSize);
    painter_->setFont(font);
    // Measured against the printer, not the screen, so line spacing and ascent are in the same
    // high-resolution device pixels as the page rectangle.
    const QFontMetricsF metrics(painter_->font(), printer_.get());
    lineHeight_ = metrics.lineSpacing();
    ascent_ = metrics.ascent();

    // The painter's origin is the top left of the printable area.
    const double margin = settings.margin / kTwipsPerInch * printer_->resolution();
    const QRectF page = printer_->pageRect(QPrinter::DevicePixel);
    // The margin is in twips and becomes device pixels: half an inch on a 1200 dpi printer is 600
    // pixels. The same margin is used for the left, top and bottom.
    left_ = margin;
    top_ = margin;
    bottom_ = page.height() - margin;
    y_ = top_;
    printed_ = 0;

    // Only jobs of more lines than the threshold get a dialog, so exactly 2000 lines show none by
    // default. The maximum is capped at INT_MAX because the dialog counts in int.
    if (lineCount > options_.progressThreshold) {
        progress_ = makeProgressDialog(parent_, QLatin1String(names::kPrintProgress), QStringLiteral("Print"),
                                       QStringLiteral("Printing..."),
                                       static_cast<int>(std::min<std::size_t>(lineCount, INT_MAX)),
                                       options_.progressDelayMs);
        progress_->setValue(0);
    }
    return PrintStatus::Ok;
}

PrintStatus QtPrinter::nextPage()
{
    // The user may stop the job between pages, never in the middle of one.
    if (progress_) {
        // The dialog is updated only here, at page breaks, so its value and its Cancel are checked
        // once per page.
        progress_->setValue(static_cast<int>(std::min<std::size_t>(printed_, INT_MAX)));
        if (progress_->wasCanceled()) {
            // Qt's PDF and CUPS engines cannot abort a job; ending it sends
            // the pages finished so far, and only those.
            const bool thrownAway = printer_->abort();
            release();
            // abort() returning true means nothing was printed (Cancelled). False means the pages
            // already finished went out (Stopped).
            return thrownAway ? PrintStatus::Cancelled : PrintStatus::Stopped;
        }
    }
    if (!printer_->newPage()) {
        printer_->abort();
        release();
        return PrintStatus::Failed;
    }
    y_ = top_;
    return PrintStatus::Ok;
}

PrintStatus QtPrinter::printLine(std::string_view text)
{
    if (!painter_)
        return PrintStatus::Failed;
    // The y_ > top_ test always draws the first line on a page, even one taller than the page, so
    // a new page is never started for an empty one.
    if (y_ + lineHeight_ > bottom_ && y_ > top_) {
        const PrintStatus status = nextPage();
        if (status != PrintStatus::Ok)
            return status;
    }
    if (!text.empty())
        painter_->drawText(QPointF(left_, y_ + ascent_), QString::fromUtf8(text));
    y_ += lineHeight_;
    ++printed_;
    return PrintStatus::Ok;
}

PrintStatus QtPrinter::end()
{
    if (!painter_)
        return PrintStatus::Failed;
    progress_.reset();
    // A job the print system later rejects is not reported back through
    // QPainter: end() says only that the document was handed over.
    const bool ended = painter_->end();
    // The printer's error state fails the job even when end() succeeded. Both are read before
    // release() frees the printer.
    const bool failed = printer_->printerState() == QPrinter::Error;
    release();
    return ended && !failed ? PrintStatus::Ok : PrintStatus::Failed;
}

}  // namespace tavrel
