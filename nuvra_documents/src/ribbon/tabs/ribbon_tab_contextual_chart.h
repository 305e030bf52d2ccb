#pragma once

#include "nuvra_documents/src/ribbon/document_studio_data_actions.h"
#include "nuvra_documents/src/runtime/document_studio_controller.h"

#include <QScrollArea>

namespace nuvra::documents {

// The chart tab, while a chart report object is selected: the host's object,
// binding and preview actions for it.
class RibbonTabContextualChart final : public QScrollArea {
    Q_OBJECT
public:
    RibbonTabContextualChart(DocumentStudioController& controller, const DocumentStudioDataActions& actions,
                             QWidget* parent = nullptr);
};

}  // namespace nuvra::documents
