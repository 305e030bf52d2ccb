#pragma once

#include "nuvra_documents/src/ribbon/document_studio_localizations.h"
#include "nuvra_documents/src/runtime/document_stats.h"
#include "nuvra_documents/src/runtime/editor_selection_state.h"

#include <QStringList>

namespace nuvra::documents {

// The texts of the status bar's information strip, in their order.
QStringList statusBarSegments(const DocumentStats& stats, const EditorSelectionState& selection,
                              const DocumentStudioLocalizations& texts);

}  // namespace nuvra::documents
