#pragma once

#include "modules/laboratory/presentation/request_document/request_document_footer.h"

#include <QCoro/QCoroTask>
#include <QImage>
#include <QPageLayout>
#include <QString>

#include <memory>

class QPainter;
class QPrinter;
class QTextDocument;
class QWidget;

namespace nuvra::lab {

// A laid-out request document: its HTML, the images it names and the line at its foot.
struct RequestDocument {
    QString title;
    QString html;
    QImage logo;
    QImage qr;
    RequestDocumentFooter footer;
};

// A4 portrait, margins 10 mm top and bottom and 12 mm at the sides.
QPageLayout requestDocumentPageLayout();
// The HTML laid out for the printable area of `printer` above the footer, images included.
std::unique_ptr<QTextDocument> layoutRequestDocument(const RequestDocument& document, QPrinter& printer);
// Draws page `page` (from 0) of the laid-out body and the footer under it, the
// page's printable area from the painter's origin, in layout pixels.
void paintRequestDocumentPage(QPainter& painter, QTextDocument& body, const RequestDocumentFooter& footer, int page);

// Where the official request document goes.
class RequestDocumentPrinter {
public:
    virtual ~RequestDocumentPrinter() = default;
    // False when the user cancelled; throws when the job cannot be printed.
    virtual QCoro::Task<bool> print(QWidget* parent, RequestDocument document) = 0;

    // The process-wide printer (Qt Print Support with the system's print
    // dialog unless a test replaced it).
    static std::shared_ptr<RequestDocumentPrinter> current();
    static void setCurrent(std::shared_ptr<RequestDocumentPrinter> printer);
};

// Qt Print Support: the print dialog picks the printer; the job carries
// the document's title.
class QtRequestDocumentPrinter final : public RequestDocumentPrinter {
public:
    QtRequestDocumentPrinter();
    // No dialog: the document is written as a PDF file at `path`.
    static std::unique_ptr<QtRequestDocumentPrinter> toPdfFile(const QString& path);
    ~QtRequestDocumentPrinter() override;

    QCoro::Task<bool> print(QWidget* parent, RequestDocument document) override;

private:
    std::unique_ptr<QPrinter> printer_;
    bool interactive_ = true;
};

}  // namespace nuvra::lab
