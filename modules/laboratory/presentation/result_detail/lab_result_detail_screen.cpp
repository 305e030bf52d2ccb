/*
 * Builds the result screen and keeps it in step with its controller. The constructor makes the
 * controller from the inputs, lays out a loading page and a content page, listens for changes and
 * starts the load. Every change runs render, which picks the page and refreshes header, banner and
 * action bar. Resizing runs arrange, which places the side panel beside or below the tabs. The
 * destructor takes the views down before the controller they refer to.
 */
#include "modules/laboratory/presentation/result_detail/lab_result_detail_screen.h"

#include "modules/laboratory/presentation/result_detail/result_detail_rules.h"
#include "modules/laboratory/presentation/result_detail/result_screen_parts.h"
#include "modules/laboratory/presentation/result_detail/result_side_panel.h"
#include "modules/laboratory/presentation/result_detail/result_widgets.h"
#include "modules/laboratory/presentation/results/lab_result_detail_controller.h"
#include "modules/laboratory/presentation/shell/state/lab_shell_state.h"
#include "platform/common/async.h"
#include "platform/design_system/components/feedback/nuvra_spinner.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flush_layouts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace nuvra::lab {

LabResultDetailScreen::LabResultDetailScreen(LabResultDetailScreenInputs inputs, QWidget* parent)
    : QWidget(parent), inputs_(std::move(inputs)) {
    setObjectName(QStringLiteral("lab.results.detail"));
    // The inputs are copied here, not moved, because inputs_ is read again below and stays
    // available through inputs().
    LabResultControllerInputs controllerInputs;
    controllerInputs.facilityId = inputs_.facilityId;
    controllerInputs.tenantId = inputs_.tenantId;
    controllerInputs.currentUserId = inputs_.currentUserId;
    controllerInputs.testId = inputs_.testUuid;
    controllerInputs.testDisplayName = inputs_.testDisplayName;
    controllerInputs.resultSet = inputs_.resultSet;
    controllerInputs.test = inputs_.test;
    controllerInputs.testRepository = inputs_.testRepository;
    controllerInputs.resultRepository = inputs_.resultRepository;
    controller_ = std::make_unique<LabResultDetailController>(std::move(controllerInputs));

    const design::ControlTheme theme = design::controlThemeFor(parent);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, theme.canvas);
    setPalette(palette);

    auto* outer = design::flushColumn(this, 0);
    pages_ = new QStackedWidget(this);
    outer->addWidget(pages_);

    loading_ = new QWidget(pages_);
    loading_->setObjectName(QStringLiteral("result_loading"));
    auto* loadingColumn = new QVBoxLayout(loading_);
    loadingColumn->addWidget(new design::NuvraSpinner(36, loading_), 0, Qt::AlignCenter);
    pages_->addWidget(loading_);

    content_ = new QWidget(pages_);
    auto* contentOuter = design::flushColumn(content_, 0);
    auto* scroll = design::makeFlatScrollArea(content_, QStringLiteral("result_scroll"));
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* column = new QWidget(scroll);
    column->setAutoFillBackground(false);
    contentColumn_ = new QVBoxLayout(column);
    header_ = new ResultHeaderCard(inputs_.testDisplayName.value_or(QString()), inputs_.onBack, column);
    contentColumn_->addWidget(header_);
    banner_ = resultLabel({}, ResultTextStyle::body, column, theme.error);
    banner_->setObjectName(QStringLiteral("result_error_banner"));
    banner_->setWordWrap(true);
    banner_->setAutoFillBackground(true);
    QPalette bannerPalette = banner_->palette();
    // A theme without an error container colour falls back to the error colour at alpha 30 of 255,
    // a faint tint that keeps the text in the full error colour readable.
    bannerPalette.setColor(QPalette::Window,
                           theme.errorContainer.value_or(QColor(theme.error.red(), theme.error.green(), theme.error.blue(), 30)));
    banner_->setPalette(bannerPalette);
    banner_->setContentsMargins(12, 8, 12, 8);
    contentColumn_->addWidget(banner_);
    // A plain QBoxLayout is used because its direction can be switched later; arrange turns it
    // between a row and a column.
    body_ = new QBoxLayout(QBoxLayout::TopToBottom);
    contentColumn_->addLayout(body_);
    // The tabs and the side panel get a parent here but no place in a layout yet. The first
    // arrange adds them to body_.
    workspace_ = new ResultTabsWorkspace(*controller_, column);
    side_ = new ResultSidePanel(*controller_, inputs_.resultSet, column);
    contentColumn_->addStretch(1);
    scroll->setWidget(column);
    contentOuter->addWidget(scroll, 1);
    // Sits outside the scroll area, so the review action stays in view while the content scrolls.
    actionBar_ = new ResultActionBar(*controller_, content_);
    contentOuter->addWidget(actionBar_);
    pages_->addWidget(content_);

    // Must come after body_, workspace_ and side_ exist. No band is recorded yet, so this first
    // call places both widgets whatever the width.
    arrange(width());
    // Connected before the load starts, so that no change is missed. The direct render call then
    // shows the starting state without waiting for a signal.
    connect(controller_.get(), &LabResultDetailController::changed, this, &LabResultDetailScreen::render);
    render();
    fireAndForget(controller_->initialize(), QStringLiteral("result entry load"));
}

LabResultDetailScreen::~LabResultDetailScreen() {
    // The views stop listening before the controller goes.
    disconnect(controller_.get(), nullptr, nullptr, nullptr);
    controller_->dispose();
    // The tabs, side panel and action bar were built on a reference to the controller. Left to the
    // QWidget destructor they would go after controller_, which is destroyed with the members, so
    // the whole page tree is deleted here while the controller still exists.
    delete pages_;
    pages_ = nullptr;
}

bool LabResultDetailScreen::isShowingLoading() const { return pages_->currentWidget() == loading_; }

void LabResultDetailScreen::render() {
    // Leaving with final values not yet saved asks first (shell moves and pushed windows).
    leaveGuard_.hold(controller_->hasUnsavedFinalChanges());
    const bool loading = controller_->isLoading();
    pages_->setCurrentWidget(loading ? loading_ : content_);
    // While loading, only the page switch matters: header, banner and action bar are left as they
    // were until the load ends.
    if (loading) {
        wasLoading_ = true;
        return;
    }
    // Panels are rebuilt once when a load ends, not on every change. The flag starts out true, so
    // the first render that finds loading finished rebuilds them too.
    if (wasLoading_) {
        wasLoading_ = false;
        workspace_->rebuildPanels();
    }
    header_->render(controller_->status(), controller_->test());
    const std::optional<LabFailure>& failure = controller_->failure();
    banner_->setVisible(failure.has_value());
    if (failure) banner_->setText(QStringLiteral("⚠ ") + failure->text());
    actionBar_->render();
}

void LabResultDetailScreen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    arrange(event->size().width());
}

// Margins and spacing follow each width, but the widgets are moved only when the side panel has to
// change place. Most steps of a resize therefore end at the band check.
void LabResultDetailScreen::arrange(int width) {
    const design::ControlTheme theme = design::controlThemeFor(this);
    const int spacing = int(resultUsesWideSpacing(width) ? theme.spacing.md : theme.spacing.sm);
    contentColumn_->setContentsMargins(spacing, spacing, spacing, spacing);
    contentColumn_->setSpacing(spacing);
    const bool beside = resultSidePanelBeside(width);
    const int band = beside ? 1 : 0;
    if (arrangedBand_ == band) return;
    arrangedBand_ = band;
    sideBeside_ = beside;
    // removeWidget only takes a widget out of the layout and leaves it alive, so both can be added
    // again in the order the new direction needs.
    body_->removeWidget(workspace_);
    body_->removeWidget(side_);
    body_->setDirection(beside ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    body_->setSpacing(spacing);
    // The stretch of 1 against the side panel's 0 gives the tabs the spare width when the two
    // stand side by side.
    body_->addWidget(workspace_, 1);
    if (beside) {
        side_->setMinimumWidth(kResultSidePanelMinWidth);
        side_->setMaximumWidth(kResultSidePanelMaxWidth);
        body_->addWidget(side_, 0, Qt::AlignTop);
    } else {
        // Lifts the limits set for the side-by-side layout; otherwise the stacked panel would stay
        // capped at the side panel's maximum width.
        side_->setMinimumWidth(0);
        side_->setMaximumWidth(QWIDGETSIZE_MAX);
        body_->addWidget(side_);
    }
}

}  // namespace nuvra::lab
