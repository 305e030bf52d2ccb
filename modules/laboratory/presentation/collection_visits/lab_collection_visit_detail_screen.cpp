/*
 * Shows one collection visit as a scrollable page of cards and turns what the user does there into
 * controller calls or a schedule dialog. The controller holds the visit and the state of the last
 * stage move; its changed signal leads to render(), which compares keyed rows and rebuilds only
 * cards whose look string differs. buildContent() lays out an empty one- or two-column page
 * whenever the width class flips, and the next row update fills it. The two coroutines, for
 * booking and for a stage move, hold the screen by QPointer, since it may be gone when they
 * resume. Success in either ends with onVisitUpdated.
 */
#include "modules/laboratory/presentation/collection_visits/lab_collection_visit_detail_screen.h"

#include "modules/laboratory/infrastructure/repositories/api_collection_visit_repository.h"
#include "modules/laboratory/presentation/collection_visits/collection_visit_presentation_helpers.h"
#include "modules/laboratory/presentation/collection_visits/detail/lab_collection_task_timeline_card.h"
#include "modules/laboratory/presentation/collection_visits/detail/lab_detail_blocks.h"
#include "modules/laboratory/presentation/collection_visits/detail/lab_visit_hero_header_card.h"
#include "modules/laboratory/presentation/collection_visits/detail/lab_visit_info_cards.h"
#include "modules/laboratory/presentation/shell/state/lab_shell_state.h"
#include "modules/work_groups/data/work_group_facade_service.h"
#include "platform/common/async.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/keyed_rows.h"
#include "platform/design_system/support/line_limited_label.h"
#include "platform/identity/platform_identity_runtime.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

namespace nuvra::lab {

namespace {

// The danger-tinted box of the error banner.
class BannerBox final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // The rectangle is drawn half a pixel inside the widget, so the one-pixel pen covers whole
    // pixels and is not cut off at the edge: a 200 by 40 box is outlined from 0.5 to 199.5 and
    // from 0.5 to 39.5.
    void paintEvent(QPaintEvent*) override {
        const design::ControlTheme theme = design::controlThemeFor(this);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(withAlpha(theme.danger, 0.3), 1));
        painter.setBrush(withAlpha(theme.danger, 0.1));
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), theme.radius.md, theme.radius.md);
    }
};

// Treats a blank text like an absent one: " u1 " gives "u1", while "   " and an unset value both
// give none.
std::optional<QString> trimmedOrNone(const std::optional<QString>& text) {
    if (!text || text->trimmed().isEmpty()) return std::nullopt;
    return text->trimmed();
}

}  // namespace

// The repository is settled before the controller is made, because the controller takes it. The
// signal is connected before the first render(), which is called by hand since the page has to be
// filled without waiting for a change.
LabCollectionVisitDetailScreen::LabCollectionVisitDetailScreen(LabCollectionVisitDetailScreenInputs inputs, QWidget* parent)
    : QWidget(parent), inputs_(std::move(inputs)) {
    setObjectName(QStringLiteral("lab.collection_visits.detail"));
    // Kept in a member as well, because the schedule dialog is later given the same repository as
    // the controller.
    repository_ = inputs_.repository ? inputs_.repository : std::make_shared<ApiCollectionVisitRepository>();
    controller_ = std::make_unique<LabCollectionVisitDetailController>(inputs_.visit, repository_);
    const design::ControlTheme theme = design::controlThemeFor(parent);
    setAutoFillBackground(true);
    QPalette canvas = palette();
    // Only the Window role is changed; together with autoFillBackground it paints the canvas
    // colour behind the cards, whose viewport and content are left unfilled.
    canvas.setColor(QPalette::Window, theme.canvas);
    setPalette(canvas);
    auto* column = design::flushColumn(this, 0);
    appBar_ = buildAppBar();
    column->addWidget(appBar_);
    scroll_ = design::makeFlatScrollArea(this, QStringLiteral("lab_visit_detail_scroll"));
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->viewport()->setAutoFillBackground(false);
    column->addWidget(scroll_, 1);
    connect(controller_.get(), &LabCollectionVisitDetailController::changed, this, [this] { render(); });
    render();
}

// The body of a destructor runs before the members are destroyed, so the controller is still whole
// when it is disposed, even if a stage move is waiting for its answer.
LabCollectionVisitDetailScreen::~LabCollectionVisitDetailScreen() { controller_->dispose(); }

QWidget* LabCollectionVisitDetailScreen::buildAppBar() {
    const design::ControlTheme theme = design::controlThemeFor(parentWidget());
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("lab_visit_detail_app_bar"));
    bar->setAutoFillBackground(true);
    QPalette surface = bar->palette();
    surface.setColor(QPalette::Window, theme.surface);
    bar->setPalette(surface);
    auto* row = design::paddedRow(bar, QMargins(8, 4, 16, 4), 8);
    design::NuvraIconButtonParams back;
    back.icon = QStringLiteral("arrow_back");
    back.tooltip = detailText("btn_back");
    back.color = theme.onSurface;
    // As a page inside another window the button does nothing; it acts only where the screen is a
    // window itself, and there the bar is shown.
    back.onPressed = [this] {
        // The screen's own window is its route.
        if (isWindow()) close();
    };
    auto* backButton = new design::NuvraIconButton(back, bar);
    backButton->setObjectName(QStringLiteral("lab_visit_detail_back"));
    row->addWidget(backButton);
    // The title has the only stretch in the row, so it takes all the width the back button leaves
    // and is held to one line.
    row->addWidget(
        detailLabel(detailText("title_collection_visit_details") + QStringLiteral(" \u2022 ") + inputs_.visit.visitNumber,
                    theme.type.titleMedium.pixelSize, 600, theme.onSurface, bar, 1),
        1);
    return bar;
}

// Does not redraw by itself: the controller's changed signal does that, and it also takes away the
// banner of an earlier failed move.
void LabCollectionVisitDetailScreen::setVisit(CollectionVisitRequestDTO visit) { controller_->replaceVisit(std::move(visit)); }

// Looks at the context on every call, so a session that starts while the screen is open is picked
// up. A blank id in the inputs falls through to the context, unlike a blank facility or tenant.
std::optional<QString> LabCollectionVisitDetailScreen::effectiveUserId() const {
    if (auto own = trimmedOrNone(inputs_.userId)) return own;
    const auto& context = PlatformIdentityRuntime::instance().currentContext();
    if (!context) return std::nullopt;
    return context->identity.userId.trimmed();
}

// Here being set is what counts, not the content: an empty facility in the inputs is returned as
// it is and hides the one in the context.
std::optional<QString> LabCollectionVisitDetailScreen::effectiveFacilityId() const {
    if (inputs_.facilityId) return inputs_.facilityId;
    const auto& context = PlatformIdentityRuntime::instance().currentContext();
    if (!context) return std::nullopt;
    return context->execution.facilityId;
}

// Follows the facility's rule: a set value wins even when it is empty.
std::optional<QString> LabCollectionVisitDetailScreen::effectiveTenantId() const {
    if (inputs_.tenantId) return inputs_.tenantId;
    const auto& context = PlatformIdentityRuntime::instance().currentContext();
    if (!context) return std::nullopt;
    return context->execution.tenantId;
}

// Called by the banner row of render() only when that row is new, so later redraws during the same
// failure keep this widget, and with it the focus on its close button.
QWidget* LabCollectionVisitDetailScreen::buildBanner(QWidget* parent) {
    const design::ControlTheme theme = design::controlThemeFor(this);
    auto* banner = new BannerBox(parent);
    banner->setObjectName(QStringLiteral("lab_visit_stage_error_banner"));
    auto* row = design::paddedRow(banner, QMargins(12, 8, 8, 8), 8);
    auto* icon = new design::IconView(banner);
    icon->setIcon(QStringLiteral("error_outline"), 20, theme.danger);
    row->addWidget(icon);
    auto* text =
        detailLabel(detailText("msg_collection_stage_update_failed"), theme.type.bodyMedium.pixelSize, 400, theme.danger, banner);
    text->setObjectName(QStringLiteral("lab_visit_stage_error_text"));
    row->addWidget(text, 1, Qt::AlignVCenter);
    design::NuvraIconButtonParams close;
    close.icon = QStringLiteral("close");
    close.color = theme.danger;
    // The banner does not remove itself. Clearing the outcome makes the next render() leave its
    // row out; the snack bar with the failure text is not touched.
    close.onPressed = [this] { controller_->clearOutcome(); };
    auto* closeButton = new design::NuvraIconButton(close, banner);
    closeButton->setObjectName(QStringLiteral("lab_visit_stage_error_close"));
    row->addWidget(closeButton);
    banner->setAccessibleName(detailText("msg_collection_stage_update_failed"));
    return banner;
}

namespace {

// Joins what the card shows into one comparable string. The control characters keep fields and
// items apart: without them the pairs "ab", "c" and "a", "bc" would look the same, and a changed
// card would be kept. No items gives an empty string.
QString itemsLook(const std::vector<LabInfoItem>& items) {
    QString look;
    for (const LabInfoItem& item : items) look += item.label + u'\x1f' + item.value + u'\x1f' + item.icon + u'\x1e';
    return look;
}

// Works like itemsLook() with one more sign for the highlight, so a tile that only gains or loses
// its highlight is rebuilt too. The sign needs no separator before it, being exactly one character
// ahead of the end mark.
QString tilesLook(const std::vector<LabDetailTileData>& tiles) {
    QString look;
    for (const LabDetailTileData& tile : tiles) {
        look += tile.label + u'\x1f' + tile.value + u'\x1f' + tile.icon + (tile.highlighted ? u'!' : u'.') + u'\x1e';
    }
    return look;
}

}  // namespace

// Makes an empty page for the current value of wide_, which must be set beforehand. The new row
// keepers know no rows, so the apply calls that follow in render() ask for every card again; only
// the timeline is reused.
void LabCollectionVisitDetailScreen::buildContent() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("lab_visit_detail_content"));
    auto* column = new QVBoxLayout(content);
    const int md = int(theme.spacing.md);
    const int sm = int(theme.spacing.sm);
    column->setContentsMargins(md, md, md, md);
    column->setSpacing(sm);
    auto* top = new QVBoxLayout;
    top->setSpacing(sm);
    column->addLayout(top);
    top_ = std::make_unique<design::KeyedRows>(top);
    auto* left = new QVBoxLayout;
    left->setSpacing(sm);
    left_ = std::make_unique<design::KeyedRows>(left);
    // Dropped in both layouts, since the old one belongs to the column of the old page. In the
    // narrow layout it stays null, and render() reads that as the sign for one column.
    right_.reset();
    if (wide_) {
        auto* columns = new QHBoxLayout;
        columns->setSpacing(sm);
        auto* right = new QVBoxLayout;
        right->setSpacing(sm);
        right_ = std::make_unique<design::KeyedRows>(right);
        // The stretches take the spare height, so the cards of the shorter column stay at the top
        // instead of spreading out.
        left->addStretch(1);
        right->addStretch(1);
        // The stretch factors share the width: of 1000 free pixels the left column gets about 650
        // and the right one about 350, as far as the cards' minimum widths allow.
        columns->addLayout(left, 65);
        columns->addLayout(right, 35);
        column->addLayout(columns);
    } else {
        column->addLayout(left);
    }
    column->addStretch(1);
    // The old content goes later: the timeline moves out of it on the first apply.
    QWidget* old = scroll_->takeWidget();
    // QScrollArea deletes a widget it still holds when it is given another, which is why the old
    // one was taken out first. The layout is already on the new content, as the scroll area needs
    // it there before this call.
    scroll_->setWidget(content);
    // Must follow setWidget(), which switches the fill on; before it, the setting would be lost
    // and the canvas colour covered.
    content->setAutoFillBackground(false);
    if (old) {
        // Hidden at once, so old and new page are never seen together, but deleted only from the
        // event loop, after render() has had its chance to move the timeline across.
        old->hide();
        old->deleteLater();
    }
    content_ = content;
    // Remembers which layout this page was built for; render() compares it with wide_ to decide on
    // a rebuild.
    contentWide_ = wide_;
}

// Safe to repeat: with the same state and width each row has the same key and look, so no card is
// replaced. It runs at the start, on each change of the controller and when the width crosses the
// bound.
void LabCollectionVisitDetailScreen::render() {
    const LabCollectionVisitDetailController& c = *controller_;
    // The cards keep this callback, so it holds a QPointer and does nothing once the screen is
    // gone. The coroutine is started without anyone waiting for it, and the label names it.
    const auto openSchedule = [self = QPointer<LabCollectionVisitDetailScreen>(this)] {
        if (self) fireAndForget(self->openScheduleDialog(), QStringLiteral("schedule visit"));
    };
    const auto selectStage = [self = QPointer<LabCollectionVisitDetailScreen>(this)](const QString& code) {
        if (self) fireAndForget(self->handleStageSelected(code), QStringLiteral("collection stage"));
    };
    // The width of the whole window counts, not that of this widget, so a shell's side areas are
    // included. The value is set before buildContent(), which reads it.
    wide_ = labDetailScreenIsWide(window()->width());
    if (!content_ || contentWide_ != wide_) buildContent();

    // Cards stay while what they show is the same, so a stage change keeps the scroll and the focus.
    const CollectionVisitRequestDTO& visit = c.visit();
    // The whole visit as text: a change in any of its fields rebuilds the cards that use this
    // look.
    const QString visitLook = QString::fromStdString(visit.toJson().dump());
    QList<design::KeyedRows::Row> top;
    // A failed move adds the banner above the hero card; with any other outcome the row is missing
    // from the list and the banner goes.
    if (c.lastOutcome() == LabVisitTransitionOutcome::failed) {
        top.append({QStringLiteral("banner"), {}, [this] { return buildBanner(content_); }});
    }
    top.append({QStringLiteral("hero"), visitLook, [&] { return new LabVisitHeroHeaderCard(visit, openSchedule, content_); }});
    top_->apply(top);
    // Read again after each apply, so errorBanner() turns null with the row instead of pointing to
    // a removed widget.
    banner_ = top_->widget(QStringLiteral("banner"));

    // The timeline stays across redraws so its stages animate to the new state.
    if (timeline_) timeline_->setInputs(c.taskStatus(), c.activeTask(), c.isTransitioning());
    // The look is empty on purpose: new stages reach the card through setInputs(), not by
    // replacing it. After a layout change the new column asks for the row again and gets the same
    // widget back.
    const design::KeyedRows::Row timeline{QStringLiteral("timeline"), {}, [&]() -> QWidget* {
                                              if (!timeline_) {
                                                  timeline_ = new LabCollectionTaskTimelineCard(
                                                      c.taskStatus(), c.activeTask(), selectStage, c.isTransitioning(), content_);
                                              }
                                              return timeline_;
                                          }};
    const design::KeyedRows::Row team{
        QStringLiteral("team"), visitLook,
        [&] { return new LabVisitAppointmentAndTeamCard(visit, c.activeTask(), openSchedule, content_); }};
    // Compares only the tests of the visit, so a new task status leaves this card and the focus in
    // it alone.
    const design::KeyedRows::Row tests{QStringLiteral("tests"), QString::fromStdString(visit.toJson()["target_tests"].dump()),
                                       [&] { return new LabVisitTargetTestsCard(visit.targetTests, content_); }};
    // The map link is joined to the items, so that a change of the link alone rebuilds the card
    // too.
    const design::KeyedRows::Row site{QStringLiteral("site"),
                                      itemsLook(labSiteLocationItems(visit)) + visit.externalMapUrl.value_or(QString()),
                                      [&] { return new LabVisitSiteLocationCard(visit, content_); }};
    const design::KeyedRows::Row request{QStringLiteral("request"), tilesLook(labRequestContextTiles(visit)),
                                         [&] { return new LabVisitRequestContextCard(visit, content_); }};
    // Both layouts use the same five rows; only the order and the column differ. In one column the
    // team card comes second, directly below the timeline.
    if (right_) {
        left_->apply({timeline, tests, site});
        right_->apply({team, request});
    } else {
        left_->apply({timeline, team, tests, site, request});
    }
}

// Redraws only when the bound is crossed: from 1200 to 1100 nothing happens, from 1000 to 999 the
// page is laid out again.
void LabCollectionVisitDetailScreen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (labDetailScreenIsWide(window()->width()) != wide_) render();
}

// By now the screen sits in its final window. The width read in the constructor may have been
// another one's, and a shell around the screen can only be found through the finished parent
// chain.
void LabCollectionVisitDetailScreen::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The shell draws the chrome.
    appBar_->setVisible(LabShellScope::of(this) == nullptr);
    if (labDetailScreenIsWide(window()->width()) != wide_) render();
}

// Needs a tenant, a facility and a user, and without one of them shows an error and opens nothing.
// Only presence is checked here, so an empty facility is passed on to the dialog.
QCoro::Task<> LabCollectionVisitDetailScreen::openScheduleDialog() {
    const auto tenant = effectiveTenantId();
    const auto facility = effectiveFacilityId();
    const auto user = effectiveUserId();
    if (!tenant || !facility || !user) {
        design::NuvraSnackBar::show(this, design::NuvraSnackBarType::error, detailText("msg_session_context_required"));
        co_return;
    }
    QPointer<LabCollectionVisitDetailScreen> self(this);
    ScheduleVisitDialogInputs inputs;
    // The controller's visit is used rather than the one in inputs_, which is not updated when the
    // record is replaced.
    inputs.visit = controller_->visit();
    inputs.repository = repository_;
    inputs.workGroupService = std::make_shared<WorkGroupFacadeService>();
    inputs.tenantId = *tenant;
    inputs.facilityId = *facility;
    inputs.userId = *user;
    inputs.clock = inputs_.clock;
    inputs.pickTime = inputs_.pickTime;
    auto showing = ScheduleVisitDialog::ask(this, std::move(inputs));
    const std::optional<CollectionVisitRequestDTO> scheduled = co_await std::move(showing);
    // After the wait the screen may be gone, so self is tested before anything else. No result
    // means the dialog was cancelled: the visit stays and the caller is not told.
    if (!self || !scheduled) co_return;
    self->controller_->replaceVisit(*scheduled);
    design::NuvraSnackBar::show(self, design::NuvraSnackBarType::success, detailText("msg_visit_scheduled"));
    // Comes last, when the page already shows the booked visit and nothing below needs the screen
    // any more.
    if (self->inputs_.onVisitUpdated) self->inputs_.onVisitUpdated();
}

// The code is taken by value, because the coroutine goes on after its caller has returned and a
// reference could outlive the string. Missing ids are not checked here but passed on; the
// controller answers them with an outcome that leads to a message.
QCoro::Task<> LabCollectionVisitDetailScreen::handleStageSelected(QString code) {
    QPointer<LabCollectionVisitDetailScreen> self(this);
    auto moving = controller_->transitionTask(effectiveFacilityId(), code, effectiveTenantId(), effectiveUserId());
    const LabVisitTransitionOutcome outcome = co_await std::move(moving);
    if (!self) co_return;
    // Some outcomes have no message: a move on a visit without a task ends here silently.
    if (const auto toast = labTransitionToast(outcome, self->controller_->lastFailure(), code)) {
        design::NuvraSnackBar::show(self, toast->type, toast->message);
    }
    if (outcome == LabVisitTransitionOutcome::succeeded && self->inputs_.onVisitUpdated) self->inputs_.onVisitUpdated();
}

}  // namespace nuvra::lab
