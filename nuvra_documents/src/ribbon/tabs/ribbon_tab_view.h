#pragma once

#include "nuvra_documents/src/ribbon/document_studio_configuration.h"
#include "nuvra_documents/src/runtime/document_studio_controller.h"
#include "platform/common/async.h"

#include <QPointer>
#include <QScrollArea>

namespace nuvra::documents {

// The View tab: page mode, ruler, outline and catalogue, and zoom. Its zoom
// dropdown always reads 100%; the status bar shows the canvas's zoom.
class RibbonTabView final : public QScrollArea {
    Q_OBJECT
public:
    RibbonTabView(DocumentStudioController& controller, DocumentStudioConfiguration configuration, QWidget* parent = nullptr);

private:
    QPointer<DocumentStudioController> controller_;
    DocumentStudioConfiguration configuration_;
    TaskScope choices_;
};

}  // namespace nuvra::documents
