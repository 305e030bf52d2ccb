#pragma once

#include "modules/laboratory/contracts/requests/laboratory_request_records.h"

#include <QCoro/QCoroTask>
#include <QImage>
#include <QString>

#include <optional>

class QWidget;

namespace nuvra::lab {

// Prints the official document of one request: its print data, the
// laboratory's name and logo, then the page through the current
// RequestDocumentPrinter. Failures end in a toast on `screen`; nothing is
// said once `screen` has closed.
class LabRequestOfficialDocumentPrinter {
public:
    static QCoro::Task<> printDocument(QWidget* screen, LaboratoryRequestDTO request);

    // The QR of "NUVRA-IDV:1:" and the trimmed token, as an image.
    static QImage qrImage(const QString& token);
    // The logo behind a source (fetched without credentials outside the API
    // origin), else the fallback drawing; `found` tells which.
    static QCoro::Task<QImage> logoImage(std::optional<QString> source, bool* found);
};

}  // namespace nuvra::lab
