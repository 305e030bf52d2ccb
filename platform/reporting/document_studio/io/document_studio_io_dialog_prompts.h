#pragma once

#include "platform/reporting/document_studio/io/document_studio_io_coordinator.h"

class QWidget;

namespace nuvra::reporting {

// The coordinator's questions as the page's own dialogs: the replace question
// as a message box over `page`, the import report dialog, and "shown" while
// `page` exists and is visible.
DocumentStudioIOPrompts documentStudioDialogPrompts(QWidget* page);

}  // namespace nuvra::reporting
