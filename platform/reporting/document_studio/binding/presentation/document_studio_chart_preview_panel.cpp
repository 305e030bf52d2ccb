/*
 * Shows how far the preview of an edited chart has come and asks the controller for a new frame
 * once edits pause. setDraft leads to schedule, which puts a delayed call on the clock; when it
 * fires, draw awaits the controller's answer, stores it and calls render. draft_, frame_ and
 * failed_ decide what render shows, lastKey_ spares a repeated request and drawCounter_ drops
 * answers overtaken by a newer drawing.
 */
#include "platform/reporting/document_studio/binding/presentation/document_studio_chart_preview_panel.h"

#include "nuvra_documents/src/presentation/document_studio_chart_preview.h"
#include "platform/common/async.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/reporting/document_studio/binding/presentation/binding_dialog_parts.h"
#include "platform/reporting/document_studio/binding/presentation/document_studio_chart_type_gallery.h"
#include "platform/reporting/presentation/reporting_widget_parts.h"

#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace nuvra::reporting {

namespace {

// The box takes the drawn frame's shape (560 by 300 until one arrives).
class AspectBox final : public QWidget {
public:
    double ratio = 560.0 / 300.0;
};

}  // namespace

DocumentStudioChartPreviewPanel::DocumentStudioChartPreviewPanel(const PlatformDocumentStudioLocalizations& texts,
                                                                 DocumentDataBindingController& controller,
                                                                 std::optional<ChartDraft> draft,
                                                                 std::chrono::milliseconds debounce, Clock& clock,
                                                                 QWidget* parent)
    : QWidget(parent), texts_(texts), controller_(&controller), draft_(std::move(draft)), debounce_(debounce), clock_(&clock) {
    setObjectName(QStringLiteral("chart-preview-panel"));
    auto* column = design::flushColumn(this);
    column->addWidget(makeBoldLabel(texts_.text(QStringLiteral("chart_preview_title"))));
    auto* box = new AspectBox;
    box_ = box;
    box_->setObjectName(QStringLiteral("chart-preview-box"));
    const design::ControlTheme theme = design::controlThemeFor(this);
    box_->setAttribute(Qt::WA_StyledBackground);
    box_->setStyleSheet(QStringLiteral("#chart-preview-box { background: %1; border: 1px solid %2; border-radius: 12px; }")
                            .arg(theme.surface.name(), theme.outlineVariant.name()));
    auto* inside = new QVBoxLayout(box_);
    notice_ = makeMutedText(QString());
    notice_->setObjectName(QStringLiteral("chart-preview-notice"));
    notice_->setAlignment(Qt::AlignCenter);
    notice_->setContentsMargins(16, 16, 16, 16);
    progress_ = new QProgressBar;
    // An equal minimum and maximum makes Qt show a busy indicator without a percentage.
    progress_->setRange(0, 0);
    progress_->setMaximumWidth(64);
    picture_ = new documents::DocumentStudioChartPreview;
    picture_->setObjectName(QStringLiteral("chart-preview-frame"));
    inside->addWidget(notice_);
    inside->addWidget(progress_, 0, Qt::AlignCenter);
    inside->addWidget(picture_, 1);
    column->addWidget(box_);
    column->addWidget(makeMutedText(texts_.text(QStringLiteral("chart_preview_hint"))));
    column->addStretch();
    // Passes false because render follows directly; the widgets used there all exist by now.
    schedule(false);
    render();
}

DocumentStudioChartPreviewPanel::~DocumentStudioChartPreviewPanel() { cancelPending(); }

void DocumentStudioChartPreviewPanel::cancelPending() {
    if (pending_) clock_->cancelCall(*pending_);
    pending_.reset();
}

// Drafts are compared by key, so passing an equal draft again neither restarts the delay nor asks
// for another frame. The keys are taken before draft_ is moved over.
void DocumentStudioChartPreviewPanel::setDraft(std::optional<ChartDraft> draft) {
    const std::optional<QString> before = draft_ ? std::optional<QString>(draft_->key()) : std::nullopt;
    const std::optional<QString> after = draft ? std::optional<QString>(draft->key()) : std::nullopt;
    draft_ = std::move(draft);
    if (before != after) schedule(true);
}

void DocumentStudioChartPreviewPanel::setChartType(const QString& type) { picture_->setGlyph(chartTypeIcon(type)); }

// Each call first cancels the waiting one, so a burst of edits ends in a single request, debounce_
// after the last of them. Without a draft there is nothing to request, and the old result is
// cleared at once.
void DocumentStudioChartPreviewPanel::schedule(bool notify) {
    cancelPending();
    if (!draft_) {
        frame_.reset();
        failed_ = false;
        // Forgetting the key lets the same draft be requested again after a spell without one.
        lastKey_.reset();
        if (notify) render();
        return;
    }
    if (draft_->key() == lastKey_) return;
    pending_ = clock_->callAfter(debounce_, this, [this, draft = *draft_] {
        // The call has fired, so its handle is dropped before drawing starts; a later
        // cancelPending then has nothing stale to cancel.
        pending_.reset();
        fireAndForget(draw(draft), QStringLiteral("chart preview"));
    });
}

// The draft is taken by value because the coroutine outlives the lambda call that started it, and
// setDraft may replace draft_ during the wait.
QCoro::Task<> DocumentStudioChartPreviewPanel::draw(ChartDraft draft) {
    const int mine = ++drawCounter_;
    QPointer<DocumentStudioChartPreviewPanel> self = this;
    auto describing =
        controller_->describeChartDraft(draft.bindingSpec, draft.displayConfig, draft.fieldMappings, draft.queryRef);
    const std::optional<ChartDraftFrame> answer = co_await describing;
    // A closed panel or a newer drawing drops this answer.
    if (!self || drawCounter_ != mine) co_return;
    // Recorded for a failed answer too, so schedule doesn't keep asking for a draft that gave no
    // frame.
    lastKey_ = draft.key();
    frame_ = answer;
    failed_ = !answer.has_value();
    render();
}

void DocumentStudioChartPreviewPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitBox();
}

void DocumentStudioChartPreviewPanel::fitBox() {
    // The cast holds because the constructor always stores an AspectBox in box_.
    auto* box = static_cast<AspectBox*>(box_);
    if (frame_ && frame_->height > 0 && frame_->width > 0) box->ratio = frame_->width / frame_->height;
    // At the initial ratio, a width of 300 gives a height of 160, and a width of 100 would give 53
    // and is raised to 60.
    box->setFixedHeight(std::max(60, int(box->width() / box->ratio)));
}

// Exactly one of notice, progress and picture is visible. A missing draft takes precedence over a
// failure, and an earlier frame keeps the picture up instead of the progress bar while a new one
// is awaited.
void DocumentStudioChartPreviewPanel::render() {
    fitBox();
    const bool showNotice = !draft_ || failed_;
    notice_->setText(!draft_   ? texts_.text(QStringLiteral("chart_preview_incomplete"))
                     : failed_ ? texts_.text(QStringLiteral("chart_preview_unavailable"))
                               : QString());
    notice_->setVisible(showNotice);
    progress_->setVisible(!showNotice && !frame_);
    picture_->setVisible(!showNotice && frame_.has_value());
}

}  // namespace nuvra::reporting
