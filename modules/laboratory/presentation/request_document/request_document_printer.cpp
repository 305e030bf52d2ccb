/*
 * Turns a request document into printed pages or a PDF file. The HTML is laid out once in
 * screen-resolution pixels, with room kept for the footer, and each page is then drawn through a
 * painter scaled up to the printer. Layout has to wait until the print dialog has closed, because
 * it reads the printer's page area. The active printer sits in a replaceable process-wide slot,
 * with the Qt one as its default type.
 */
#include "modules/laboratory/presentation/request_document/request_document_printer.h"

#include "modules/laboratory/presentation/hubs/lab_replaceable_service.h"
#include "modules/laboratory/presentation/request_document/lab_request_document_html.h"
#include "platform/common/error_text.h"
#include "platform/design_system/components/dialogs/dialog_task.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QTextDocument>
#include <QTextOption>
#include <QUrl>

namespace nuvra::lab {

QPageLayout requestDocumentPageLayout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(12, 10, 12, 10), QPageLayout::Millimeter);
}

namespace {

// The layout measures fonts at the screen's resolution: the page is given in those pixels,
// and printing scales it to the printer.
int layoutDotsPerInch() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? int(screen->logicalDotsPerInchY()) : 96;
}

}  // namespace

// The images are registered under the names the HTML uses before setHtml runs, so the layout finds
// them with their sizes.
std::unique_ptr<QTextDocument> layoutRequestDocument(const RequestDocument& document, QPrinter& printer) {
    auto text = std::make_unique<QTextDocument>();
    text->setDocumentMargin(0);
    QTextOption option = text->defaultTextOption();
    option.setTextDirection(Qt::RightToLeft);
    text->setDefaultTextOption(option);
    text->addResource(QTextDocument::ImageResource, QUrl(QString::fromLatin1(kDocumentLogoImage)), document.logo);
    text->addResource(QTextDocument::ImageResource, QUrl(QString::fromLatin1(kDocumentQrImage)), document.qr);
    text->setHtml(document.html);
    const QSizeF area = printer.pageLayout().paintRectPixels(layoutDotsPerInch()).size();
    // The body's pages are shorter than the printable area by the footer's height. At 96 dpi the
    // A4 area is about 703 by 1047 pixels, which leaves about 1025 for the body and 22 for the
    // footer.
    text->setPageSize(QSizeF(area.width(), area.height() - kRequestDocumentFooterHeight));
    return text;
}

void paintRequestDocumentPage(QPainter& painter, QTextDocument& body, const RequestDocumentFooter& footer, int page) {
    const QSizeF size = body.pageSize();
    painter.save();
    // The body is one tall strip, so a page is shown by moving the strip up. With pages 1025 high,
    // page 2 moves it by 2050 and the clip hides its neighbours.
    painter.translate(0, -size.height() * page);
    const QRectF shown(QPointF(0, size.height() * page), size);
    painter.setClipRect(shown);
    body.drawContents(&painter, shown);
    painter.restore();
    // Painted after the restore, since the shift and the clip above would push the footer off the
    // page or cut it away.
    paintRequestDocumentFooter(painter, footer, QRectF(0, size.height(), size.width(), kRequestDocumentFooterHeight));
}

std::shared_ptr<RequestDocumentPrinter> RequestDocumentPrinter::current() {
    return labCurrentService<RequestDocumentPrinter, QtRequestDocumentPrinter>();
}

void RequestDocumentPrinter::setCurrent(std::shared_ptr<RequestDocumentPrinter> printer) {
    labServiceSlot<RequestDocumentPrinter>() = std::move(printer);
}

QtRequestDocumentPrinter::QtRequestDocumentPrinter() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    printer_->setPageLayout(requestDocumentPageLayout());
}

std::unique_ptr<QtRequestDocumentPrinter> QtRequestDocumentPrinter::toPdfFile(const QString& path) {
    auto printer = std::make_unique<QtRequestDocumentPrinter>();
    printer->interactive_ = false;
    printer->printer_->setOutputFormat(QPrinter::PdfFormat);
    printer->printer_->setOutputFileName(path);
    return printer;
}

QtRequestDocumentPrinter::~QtRequestDocumentPrinter() = default;

// The coroutine uses printer_ again after the dialog closes, so the caller must keep this object
// alive until the task ends.
QCoro::Task<bool> QtRequestDocumentPrinter::print(QWidget* parent, RequestDocument document) {
    // Set again for each job, because an earlier dialog may have changed the layout on this same
    // printer.
    printer_->setPageLayout(requestDocumentPageLayout());
    printer_->setDocName(document.title);
    if (interactive_) {
        auto* dialog = new QPrintDialog(printer_.get(), parent);
        dialog->setWindowTitle(document.title);
        auto opening = design::openDialog(dialog);
        const int code = co_await std::move(opening);
        if (code != QDialog::Accepted) co_return false;
    }
    const std::unique_ptr<QTextDocument> text = layoutRequestDocument(document, *printer_);
    QPainter painter;
    if (!painter.begin(printer_.get())) throw GenericError(QStringLiteral("The printer could not print the document"));
    // Maps layout pixels to printer dots: 600 dpi over a 96 dpi layout gives 6.25.
    const qreal scale = qreal(printer_->logicalDpiY()) / layoutDotsPerInch();
    painter.scale(scale, scale);
    for (int page = 0; page < text->pageCount(); ++page) {
        if (page > 0) printer_->newPage();
        paintRequestDocumentPage(painter, *text, document.footer, page);
    }
    // Ending the painter finishes the job, so a failure at that stage shows in the state read
    // next.
    painter.end();
    if (printer_->printerState() == QPrinter::Error)
        throw GenericError(QStringLiteral("The printer could not print the document"));
    co_return true;
}

}  // namespace nuvra::lab
