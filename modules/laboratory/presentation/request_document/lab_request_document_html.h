#pragma once

#include "modules/laboratory/contracts/requests/laboratory_request_records.h"
#include "modules/laboratory/contracts/samples/lab_sample_records.h"
#include "modules/laboratory/presentation/request_document/request_document_footer.h"

#include <QDate>
#include <QString>

#include <vector>

namespace nuvra::lab {

// What the official request document is made from.
struct LabRequestDocumentContent {
    LaboratoryRequestDTO request;
    // The laboratory's name from the branding; blank: the request's.
    QString facilityName;
    std::vector<LabSampleDTO> samples;
    QDate printDate;
    // Cairo is named first only when the font loader has made it usable.
    bool cairoAvailable = false;
};

// The images the page refers to; the printer puts them into the document.
inline constexpr char kDocumentLogoImage[] = "nuvra-document://logo";
inline constexpr char kDocumentQrImage[] = "nuvra-document://qr";

// The facility name as the page shows it.
QString labDocumentFacilityName(const LabRequestDocumentContent& content);
// The title of the print job: the document's name and the request number.
QString labDocumentTitle(const LaboratoryRequestDTO& request);

// One A4 page in Arabic, right to left, in the HTML that QTextDocument
// lays out. Every value from the request, the print data or a catalog is
// escaped.
QString buildA4DocumentHtml(const LabRequestDocumentContent& content);
// The page's footer: the platform's note at the start, the print date at the end.
RequestDocumentFooter labDocumentFooter(const LabRequestDocumentContent& content);

}  // namespace nuvra::lab
