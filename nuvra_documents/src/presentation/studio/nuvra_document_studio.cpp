/*
 * Stacks the ribbon, the canvas area and the status bar in one column and hands the same
 * controller to the three. They don't call each other here; what they share goes through that
 * controller. The studio itself adds one rule, that the ribbon is enabled just while the canvas is
 * available.
 */
#include "nuvra_documents/src/presentation/studio/nuvra_document_studio.h"

#include "nuvra_documents/src/presentation/host/canvas_studio_widget.h"
#include "nuvra_documents/src/ribbon/frame/nuvra_document_studio_ribbon.h"
#include "nuvra_documents/src/ribbon/status/document_studio_status_bar.h"
#include "platform/design_system/support/flush_layouts.h"

#include <QVBoxLayout>

namespace nuvra::documents {

NuvraDocumentStudio::NuvraDocumentStudio(DocumentStudioController& controller, StudioFallbackBuilder fallbackBuilder,
                                         DocumentStudioConfiguration configuration, DocumentStudioDataActions dataActions,
                                         QWidget* headerActions, DocumentStudioHostOptions hostOptions, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("documentStudio"));
    auto* column = design::flushColumn(this, 0);
    // The three parts become children of this widget, which deletes them; the members merely point
    // to them.
    ribbon_ = new NuvraDocumentStudioRibbon(controller, std::move(configuration), std::move(dataActions), headerActions, this);
    canvas_ = new CanvasStudioWidget(controller, CanvasStudioAssetLocator::canvas(), std::move(fallbackBuilder),
                                     std::move(hostOptions), this);
    statusBar_ = new DocumentStudioStatusBar(controller, this);
    column->addWidget(ribbon_);
    column->addWidget(canvas_, 1);
    column->addWidget(statusBar_);
    // Nothing the ribbon does can reach a canvas that could not start.
    const auto followCanvas = [this, &controller] { ribbon_->setEnabled(!controller.canvasUnavailable()); };
    // The connection ends when either object is destroyed, so the captured controller reference is
    // not used after the controller is gone.
    connect(&controller, &DocumentStudioController::changed, this, followCanvas);
    // Run once by hand, since the canvas may already be unavailable by now and no further change
    // need follow.
    followCanvas();
}

// Passed straight on; the studio keeps no copy of its own.
void NuvraDocumentStudio::setDataActions(DocumentStudioDataActions dataActions) {
    ribbon_->setDataActions(std::move(dataActions));
}

}  // namespace nuvra::documents
