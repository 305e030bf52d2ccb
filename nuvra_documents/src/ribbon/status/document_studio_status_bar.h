#pragma once

#include "nuvra_documents/src/runtime/studio_semantic_command.h"
#include "platform/common/async.h"

#include <QFrame>

#include <optional>

class QHBoxLayout;
class QLabel;

namespace nuvra::documents {

class DocumentStudioController;
class ZoomControls;

// The strip under the canvas: session status, read-only and unsaved marks,
// page and word counters, and the zoom, in the interface language.
class DocumentStudioStatusBar final : public QFrame {
    Q_OBJECT
public:
    explicit DocumentStudioStatusBar(DocumentStudioController& controller, QWidget* parent = nullptr);

    // The zoom being dragged, none outside a drag.
    std::optional<double> draggedZoom() const { return draggedZoom_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void present();
    void setZoom(double percent);
    QCoro::Task<> zoomTo(double percent);
    double shownZoom() const;
    void run(StudioSemanticCommand command);

    DocumentStudioController& controller_;
    std::optional<double> draggedZoom_;
    // Sent and not yet answered: shown instead of the last reported zoom.
    std::optional<double> requestedZoom_;
    QLabel* dot_;
    QLabel* statusText_;
    QWidget* readOnly_;
    QLabel* readOnlyText_;
    QLabel* unsaved_;
    QHBoxLayout* strip_;
    ZoomControls* zoom_;
    TaskScope commands_;
};

}  // namespace nuvra::documents
