#pragma once

#include "platform/reporting/document_studio/binding/models/table_wizard_draft.h"
#include "platform/reporting/document_studio/localization/platform_document_studio_localizations.h"

#include <functional>

namespace nuvra::reporting {

class DocumentDataBindingController;

// What every step of the table wizard works on: the wizard's draft, the
// controller's catalogue, the texts, and the call that shows the draft anew
// after a change that other views depend on.
struct TableWizardStepContext {
    TableWizardDraft* draft = nullptr;
    DocumentDataBindingController* controller = nullptr;
    PlatformDocumentStudioLocalizations texts{QStringLiteral("en")};
    std::function<void()> rerender;
    // Replaces the columns after a new query was chosen.
    std::function<void()> reloadColumns;
};

}  // namespace nuvra::reporting
