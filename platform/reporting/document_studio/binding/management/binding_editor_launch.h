#pragma once

#include "nuvra_documents/src/contracts/document_studio_report_binding.h"

class QWidget;

namespace nuvra::reporting {

class DocumentDataBindingController;

// Opens the dialog that edits `binding`, by its kind: a single value (field,
// KPI card or field-group member), a table or a chart. Does not wait for it.
void openBindingEditor(QWidget* context, DocumentDataBindingController& controller,
                       const documents::DocumentStudioReportBinding& binding);

}  // namespace nuvra::reporting
