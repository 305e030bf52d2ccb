#pragma once

#include "nuvra_documents/src/contracts/document_studio_report_binding.h"
#include "nuvra_documents/src/runtime/document_studio_bridge_messages.h"

#include <QList>

#include <optional>

namespace nuvra::reporting {

// Turns the canvas's "reportObjectsChanged" report into canonical bindings.
class DocumentBindingRuntimeReconciler {
public:
    // None for any other event; FormatError (or the binding's
    // std::invalid_argument) for a report that breaks the binding rules.
    static std::optional<QList<documents::DocumentStudioReportBinding>> parse(const documents::DocumentStudioBridgeEvent& event);
};

}  // namespace nuvra::reporting
