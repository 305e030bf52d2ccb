#pragma once

#include "nuvra_documents/src/presentation/host/document_studio_host_view.h"
#include "nuvra_documents/src/ribbon/document_studio_configuration.h"
#include "nuvra_documents/src/ribbon/document_studio_data_actions.h"
#include "nuvra_documents/src/runtime/document_studio_controller.h"

#include <QWidget>

namespace nuvra::documents {

class CanvasStudioWidget;
class DocumentStudioStatusBar;
class NuvraDocumentStudioRibbon;

// The document studio as one view: the ribbon, the canvas area taking the
// height left, and the status bar, all following one controller.
class NuvraDocumentStudio final : public QWidget {
    Q_OBJECT
public:
    NuvraDocumentStudio(DocumentStudioController& controller, StudioFallbackBuilder fallbackBuilder,
                        DocumentStudioConfiguration configuration, DocumentStudioDataActions dataActions,
                        QWidget* headerActions = nullptr, DocumentStudioHostOptions hostOptions = {}, QWidget* parent = nullptr);

    // The ribbon's host actions from now on.
    void setDataActions(DocumentStudioDataActions dataActions);

    NuvraDocumentStudioRibbon* ribbon() const { return ribbon_; }
    CanvasStudioWidget* canvasArea() const { return canvas_; }
    DocumentStudioStatusBar* statusBar() const { return statusBar_; }

private:
    NuvraDocumentStudioRibbon* ribbon_;
    CanvasStudioWidget* canvas_;
    DocumentStudioStatusBar* statusBar_;
};

}  // namespace nuvra::documents
