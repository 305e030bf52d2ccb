#pragma once

#include "platform/common/clock.h"
#include "platform/reporting/document_studio/binding/authoring/document_data_binding_controller.h"
#include "platform/reporting/document_studio/binding/models/chart_draft.h"
#include "platform/reporting/document_studio/localization/platform_document_studio_localizations.h"

#include <QWidget>

#include <QCoro/QCoroTask>

#include <chrono>
#include <optional>

class QLabel;
class QProgressBar;

namespace nuvra::documents {
class DocumentStudioChartPreview;
}

namespace nuvra::reporting {

// The live preview beside the chart dialog: waits until the draft has been
// still for the debounce time, has the canvas describe it, and shows only
// the answer to the newest drawing.
class DocumentStudioChartPreviewPanel final : public QWidget {
    Q_OBJECT
public:
    DocumentStudioChartPreviewPanel(const PlatformDocumentStudioLocalizations& texts, DocumentDataBindingController& controller,
                                    std::optional<ChartDraft> draft, std::chrono::milliseconds debounce, Clock& clock,
                                    QWidget* parent = nullptr);
    ~DocumentStudioChartPreviewPanel() override;

    // A draft whose key differs from the current one's schedules a drawing.
    void setDraft(std::optional<ChartDraft> draft);
    // The drawing's glyph shows the chosen chart type.
    void setChartType(const QString& type);

    int drawCount() const { return drawCounter_; }
    const std::optional<QString>& drawnKey() const { return lastKey_; }
    const std::optional<ChartDraftFrame>& frame() const { return frame_; }
    bool hasFailed() const { return failed_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitBox();
    void schedule(bool notify);
    QCoro::Task<> draw(ChartDraft draft);
    void render();
    void cancelPending();

    PlatformDocumentStudioLocalizations texts_;
    DocumentDataBindingController* controller_;
    std::optional<ChartDraft> draft_;
    std::chrono::milliseconds debounce_;
    Clock* clock_;
    std::optional<Clock::CallId> pending_;
    int drawCounter_ = 0;
    std::optional<QString> lastKey_;
    std::optional<ChartDraftFrame> frame_;
    bool failed_ = false;

    QWidget* box_;
    QLabel* notice_;
    QProgressBar* progress_;
    documents::DocumentStudioChartPreview* picture_;
};

}  // namespace nuvra::reporting
