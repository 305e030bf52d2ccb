#pragma once

#include "platform/common/json.h"
#include "sandbox/reporting/report_document.h"
#include "sandbox/word/word_layout.h"

#include <QHash>
#include <QString>

namespace nuvra::sandbox::reporting {

// The document the studio saved in `definition` (its header, body and
// footer with their paragraphs, headings, lists, tables and pictures, and its
// page size, orientation, margins and watermark), with each report object
// replaced in its place by its data from `objects` (by binding id): a single
// field's value in its line, a card, a table, a chart as the picture the
// reports draw of it. Texts of the report's own are in `language`.
word::WordLayout filledDocumentLayout(const Json& definition, const QHash<QString, ReportSection>& objects,
                                      const QString& language);

}  // namespace nuvra::sandbox::reporting
