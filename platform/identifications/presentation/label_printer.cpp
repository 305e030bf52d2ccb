/*
 * Prints a label sheet through one QPrinter, which is kept between choosing and printing so that
 * the user's choice still holds when the job starts. Both steps set the page to the label's size
 * first. The PDF variant differs only in its output settings and in skipping the dialog.
 */
#include "platform/identifications/presentation/label_printer.h"

#include "platform/common/error_text.h"
#include "platform/design_system/components/dialogs/dialog_task.h"
#include "platform/identifications/presentation/label_page_painter.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace nuvra::identifications {
namespace {

void setPage(QPrinter& printer, QSizeF pageMm) {
    // ExactMatch keeps a size close to a standard paper from being replaced by that paper.
    const QPageSize size(pageMm, QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    // Portrait keeps the size as given: a wide label is a wide page, not a turned one.
    printer.setPageLayout(QPageLayout(size, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    // Puts the origin at the paper's corner instead of the printable area's, as paintLabelPage
    // draws its own padding.
    printer.setFullPage(true);
}

}  // namespace

QtLabelPrinter::QtLabelPrinter() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}

// Defined here because the header only forward-declares QPrinter, and unique_ptr needs the full
// type to delete it.
QtLabelPrinter::~QtLabelPrinter() = default;

std::unique_ptr<QtLabelPrinter> QtLabelPrinter::toPdfFile(const QString& path) {
    auto printer = std::make_unique<QtLabelPrinter>();
    printer->interactive_ = false;
    printer->printer_->setOutputFormat(QPrinter::PdfFormat);
    printer->printer_->setOutputFileName(path);
    return printer;
}

QCoro::Task<bool> QtLabelPrinter::choosePrinter(QWidget* parent, QSizeF pageMm) {
    setPage(*printer_, pageMm);
    if (!interactive_) co_return true;
    auto* dialog = new QPrintDialog(printer_.get(), parent);
    dialog->setOption(QAbstractPrintDialog::PrintToFile, true);
    auto opening = design::openDialog(dialog);
    const int code = co_await std::move(opening);
    // The dialog may have changed the page; labels keep their own size.
    if (code == QDialog::Accepted) setPage(*printer_, pageMm);
    co_return code == QDialog::Accepted;
}

QCoro::Task<> QtLabelPrinter::print(const LabelSheet& sheet) {
    // Must come before painter.begin, as the layout cannot be changed during a job.
    setPage(*printer_, QSizeF(sheet.widthMm, sheet.heightMm));
    QPainter painter;
    if (!painter.begin(printer_.get())) throw GenericError(QStringLiteral("The printer could not start the job"));
    const QRectF page = printer_->pageLayout().fullRectPixels(printer_->resolution());
    for (std::size_t i = 0; i < sheet.labels.size(); ++i) {
        // begin already opens the first page, so three labels need two newPage calls.
        if (i > 0 && !printer_->newPage()) {
            painter.end();
            throw GenericError(QStringLiteral("The printer could not start a new page"));
        }
        // No direction is passed, so the default applies and labels run right to left whatever the
        // interface language.
        paintLabelPage(painter, QRectF(QPointF(0, 0), page.size()), sheet, sheet.labels[i]);
    }
    if (!painter.end()) throw GenericError(QStringLiteral("The printer could not finish the job"));
    co_return;
}

}  // namespace nuvra::identifications
