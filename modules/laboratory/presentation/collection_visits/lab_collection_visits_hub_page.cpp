/*
 * Keeps a toolbar above one swappable body widget, choosing the body from the controller's state
 * and the page width. The controller's changed signal, a resize into another face and a language
 * change lead to render(), which computes a Face and either replaces the body or refreshes the
 * panels in place. Loading starts after the first show, and reload() reads the ids again on each
 * run. The detail and scheduling flows suspend or hand out callbacks, so they hold the page
 * through a QPointer and check it before reloading.
 */
#include "modules/laboratory/presentation/collection_visits/lab_collection_visits_hub_page.h"

#include "modules/laboratory/presentation/collection_visits/collection_visit_presentation_helpers.h"
#include "modules/laboratory/presentation/collection_visits/collection_visits_list_views.h"
#include "modules/laboratory/presentation/collection_visits/collection_visits_side_panels.h"
#include "modules/laboratory/presentation/collection_visits/collection_visits_timeline_panel.h"
#include "modules/laboratory/presentation/collection_visits/collection_visits_toolbar.h"
#include "modules/laboratory/presentation/collection_visits/lab_collection_visit_detail_screen.h"
#include "modules/laboratory/presentation/shell/state/lab_shell_state.h"
#include "platform/common/async.h"
#include "platform/common/placeholder_ids.h"
#include "platform/design_system/components/cards/nuvra_empty_state.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/identity/platform_identity_runtime.h"
#include "platform/localization/localization_extension.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

namespace nuvra::lab {

namespace {

// The page's own id wins, then the context's; a missing or placeholder value is skipped at either
// step. With "tenant-default" as own id and no runtime context, the result is nullopt. Callers get
// a trimmed id or nothing.
std::optional<QString> usable(const std::optional<QString>& own, const QString& fromContext) {
    if (own && !isMissingOrPlaceholderId(*own)) return own->trimmed();
    const QString context = fromContext.trimmed();
    if (!isMissingOrPlaceholderId(context)) return context;
    return std::nullopt;
}

// The colour is read from the parent's theme once, when the line is built.
QWidget* divider(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFixedWidth(1);
    line->setStyleSheet(QStringLiteral("background: %1;").arg(design::controlThemeFor(parent).border.name()));
    return line;
}

}  // namespace

// The controller must exist before the toolbar, which takes a reference to it, and before
// render(), which asks it for the face. No load starts here, so a page that is never shown fetches
// nothing by itself.
LabCollectionVisitsHubPage::LabCollectionVisitsHubPage(LabCollectionVisitsHubPageInputs inputs, QWidget* parent)
    : QWidget(parent), inputs_(std::move(inputs)) {
    setObjectName(QStringLiteral("lab.collection_visits"));
    setAutoFillBackground(true);
    QPalette canvas = palette();
    canvas.setColor(QPalette::Window, design::controlThemeFor(parent).canvas);
    setPalette(canvas);
    controller_ = std::make_unique<CollectionVisitsHubController>(inputs_.services);
    controller_->setStatusLabelResolver(visitStatusLabel);
    column_ = design::flushColumn(this, 0);
    // The width picks the layout: the one on screen must not keep the page from narrowing.
    column_->setSizeConstraint(QLayout::SetNoConstraint);
    toolbar_ = new CollectionVisitsToolbar(*controller_, this);
    column_->addWidget(toolbar_);
    // One signal redraws both halves. With the page as context object, Qt drops the connection
    // once the page is destroyed.
    connect(controller_.get(), &CollectionVisitsHubController::changed, this, [this] {
        toolbar_->render();
        render();
    });
    render();
}

// dispose() runs while the members are still whole. Child widgets go later, in QWidget's
// destructor, when controller_ is already freed, so their destructors must not use the controller.
LabCollectionVisitsHubPage::~LabCollectionVisitsHubPage() { controller_->dispose(); }

// Evaluated on each call, so a runtime context that changes after construction counts from the
// next reload or dialog on, unless inputs_ holds a usable id.
std::optional<QString> LabCollectionVisitsHubPage::tenantId() const {
    const auto& context = PlatformIdentityRuntime::instance().currentContext();
    return usable(inputs_.tenantId, context ? context->execution.tenantId : QString());
}

std::optional<QString> LabCollectionVisitsHubPage::facilityId() const {
    const auto& context = PlatformIdentityRuntime::instance().currentContext();
    return usable(inputs_.facilityId, context ? context->execution.facilityId : QString());
}

// The user comes from the runtime context alone: there is no input to override it and no
// placeholder test, and a blank id counts as none.
std::optional<QString> LabCollectionVisitsHubPage::userId() const {
    const auto& context = PlatformIdentityRuntime::instance().currentContext();
    const QString id = context ? context->identity.userId.trimmed() : QString();
    if (id.isEmpty()) return std::nullopt;
    return id;
}

// Missing ids are passed on as nullopt instead of stopping here; the controller turns them into an
// error code, which render() shows as the error face.
void LabCollectionVisitsHubPage::reload() {
    fireAndForget(controller_->loadData(facilityId(), tenantId()), QStringLiteral("collection visits load"));
}

void LabCollectionVisitsHubPage::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange) return;
    // Status labels feed the search texts; the table keeps its sort and takes the new headers.
    controller_->setStatusLabelResolver(visitStatusLabel);
    // render() replaces or refreshes the body only, so the toolbar's texts need a call of their
    // own.
    toolbar_->retranslate();
    render();
}

void LabCollectionVisitsHubPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Qt sends a show event each time the page reappears; the flag lets only the first one load.
    if (loadScheduled_) return;
    loadScheduled_ = true;
    // The zero timer lets the show finish before the load begins, and its context object cancels
    // the call if the page is destroyed first.
    QTimer::singleShot(0, this, [this] { reload(); });
}

void LabCollectionVisitsHubPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Only crossing into another face redraws. Going from 1300 to 1250 stays on desktop and leaves
    // the body untouched; going to 1199 gives tablet.
    if (faceFor(width()) != face_) render();
}

// The order of the tests is the priority: loading hides an earlier error, and an error hides the
// chosen view mode. Width matters only when neither table nor cards is selected, for example 1200
// is desktop, 700 tablet and 699 mobile.
LabCollectionVisitsHubPage::Face LabCollectionVisitsHubPage::faceFor(int width) const {
    const CollectionVisitsHubController& hub = *controller_;
    if (hub.isLoading()) return Face::loading;
    if (hub.errorCode()) return Face::error;
    if (hub.viewMode() == CollectionVisitsViewMode::table) return Face::table;
    if (hub.viewMode() == CollectionVisitsViewMode::cards) return Face::cards;
    switch (collectionVisitsBodyLayout(width)) {
    case CollectionVisitsBodyLayout::desktop: return Face::desktop;
    case CollectionVisitsBodyLayout::tablet: return Face::tablet;
    case CollectionVisitsBodyLayout::mobile: return Face::mobile;
    }
    return Face::desktop;
}

// The old body may be the sender of the click that led here, as with the retry button, so it is
// hidden at once but deleted only when control is back in the event loop. Hidden, it takes no room
// in the column meanwhile.
void LabCollectionVisitsHubPage::replaceBody(QWidget* body) {
    if (body_ == body) return;
    if (body_) {
        body_->hide();
        body_->deleteLater();
    }
    body_ = body;
    column_->addWidget(body_, 1);
    body_->show();
}

// The view is made (and put in the body) once per stay in its mode.
template <typename View, typename Open>
void LabCollectionVisitsHubPage::showVisits(View*& view, const Open& open) {
    // view is the member pointer itself, so a null from render() means a new view is due.
    // Otherwise the existing one just receives the new visits.
    if (!view) {
        view = new View(open, this);
        replaceBody(view);
    }
    view->setVisits(controller_->visitsNewestFirst());
}

void LabCollectionVisitsHubPage::render() {
    const Face face = faceFor(width());
    const auto open = [this](const CollectionVisitRequestDTO& visit) { openDetail(visit); };
    // The table keeps its sort while its mode lasts; leaving the mode forgets it.
    if (face != Face::table) table_ = nullptr;
    if (face != Face::cards) cards_ = nullptr;
    face_ = face;
    switch (face) {
    case Face::loading: {
        auto* busy = new QProgressBar(this);
        busy->setObjectName(QStringLiteral("cv_loading"));
        // An equal minimum and maximum of zero makes QProgressBar show a moving busy indicator
        // instead of a percentage.
        busy->setRange(0, 0);
        busy->setTextVisible(false);
        busy->setFixedWidth(160);
        auto* holder = new QWidget(this);
        auto* layout = new QVBoxLayout(holder);
        layout->addStretch(1);
        layout->addWidget(busy, 0, Qt::AlignCenter);
        layout->addStretch(1);
        replaceBody(holder);
        return;
    }
    case Face::error: replaceBody(buildError()); return;
    case Face::table: showVisits(table_, open); return;
    case Face::cards: showVisits(cards_, open); return;
    case Face::desktop:
    case Face::tablet:
    case Face::mobile: renderPlanner(face); return;
    }
}

void LabCollectionVisitsHubPage::renderPlanner(Face face) {
    // The key spells out what the planner was built from: face, active mobile panel, then the
    // visible panels in order. Desktop is 2 in Face, so its keys begin with "2:". The mobile panel
    // is part of the key on every width, so changing it rebuilds the desktop row as well.
    QString arrangement = QString::number(int(face)) + u':' + QString::number(int(controller_->mobileActivePanel()));
    for (CollectionVisitsPanel panel : controller_->visiblePanels()) arrangement += u',' + QString::number(int(panel));
    // planner_ stays non-null between deleteLater() and the actual deletion, so comparing it with
    // body_ is what detects a return from the table, cards, loading or error body.
    if (!planner_ || body_ != planner_ || arrangement != plannerArrangement_) {
        plannerArrangement_ = arrangement;
        replaceBody(buildPanels(face));
        planner_ = body_;
        return;
    }
    // Same panels: their cards are kept by visit (and with them the scroll).
    if (unscheduled_) unscheduled_->setVisits(controller_->unscheduledVisits());
    if (locations_) locations_->setVisits(controller_->selectedDateVisits());
    // A false result means the timeline could not update itself, and only that panel is then
    // rebuilt. On mobile it may not exist at all, in which case nothing is left to do.
    if (timeline_ && timeline_->refresh(*controller_)) return;
    // The old widget is held here first because buildPanel() overwrites timeline_.
    if (QPointer<QWidget> old = timeline_.data()) {
        QWidget* fresh = buildPanel(CollectionVisitsPanel::timeline);  // becomes timeline_
        fresh->setParent(planner_);
        // replaceWidget() hands back the layout item of the old widget, which the caller owns; the
        // widget itself is untouched and is disposed of below.
        delete planner_->layout()->replaceWidget(old, fresh);
        old->hide();
        old->deleteLater();
    }
}

QWidget* LabCollectionVisitsHubPage::buildError() {
    // A missing context gets its own message, any other code the general one. Retry works for
    // both, since reload() resolves the ids again.
    const bool context = controller_->errorCode() == QLatin1String(CollectionVisitsHubController::kContextUnavailable);
    auto* holder = new QWidget(this);
    holder->setObjectName(QStringLiteral("cv_error"));
    auto* layout = new QVBoxLayout(holder);
    layout->addStretch(1);
    layout->addWidget(
        new design::NuvraEmptyState({cvText("lbl_error"), cvText(context ? "msg_context_unavailable" : "msg_generic_load_error"),
                                     QStringLiteral("error_outline"), cvText("btn_retry"), [this] { reload(); }},
                                    holder),
        0, Qt::AlignCenter);
    layout->addStretch(1);
    return holder;
}

// Stores the new panel in its member, where renderPlanner() finds it for later refreshes. The
// panel is first parented to the page, so the caller must move it into the planner for the two to
// be deleted together.
QWidget* LabCollectionVisitsHubPage::buildPanel(CollectionVisitsPanel panel) {
    const auto open = [this](const CollectionVisitRequestDTO& visit) { openDetail(visit); };
    switch (panel) {
    case CollectionVisitsPanel::unscheduled:
        unscheduled_ = new UnscheduledVisitsPanel(
            controller_->unscheduledVisits(), open,
            [this](const CollectionVisitRequestDTO& visit) {
                fireAndForget(openScheduleDialog(visit), QStringLiteral("schedule visit"));
            },
            this);
        return unscheduled_;
    case CollectionVisitsPanel::timeline: return timeline_ = new CollectionVisitsTimelinePanel(*controller_, open, this);
    case CollectionVisitsPanel::locations:
        locations_ = new TodayVisitsPanel(controller_->selectedDateVisits(), open, this);
        return locations_;
    }
    return nullptr;
}

QWidget* LabCollectionVisitsHubPage::buildPanels(Face face) {
    // The previous panels may still be alive, waiting for deletion. Without this reset a panel
    // missing from the new arrangement would go on receiving visits while hidden.
    unscheduled_ = nullptr;
    locations_ = nullptr;
    timeline_ = nullptr;
    auto* holder = new QWidget(this);
    holder->setObjectName(QStringLiteral("cv_planner"));
    if (face == Face::mobile) {
        auto* column = design::flushColumn(holder, 0);
        column->addWidget(new CollectionVisitsPanelSelector(*controller_, holder));
        QWidget* panel = buildPanel(controller_->mobileActivePanel());
        panel->setParent(holder);
        column->addWidget(panel, 1);
        return holder;
    }
    auto* row = design::flushRow(holder, 0);
    const auto placed =
        face == Face::desktop ? desktopPanelSlots(controller_->visiblePanels()) : tabletPanelSlots(controller_->visiblePanels());
    // Lines go between panels only: three panels get two, a single panel none.
    bool first = true;
    for (const CollectionVisitsPanelSlot& slot : placed) {
        if (!first) row->addWidget(divider(holder));
        first = false;
        QWidget* panel = buildPanel(slot.panel);
        panel->setParent(holder);
        row->addWidget(panel, slot.weight);
    }
    return holder;
}

// Three routes in order: the surrounding shell, the supplied pushDetail, a separate window. The
// shell route starts no reload here; the other two reload after closing or after an update.
void LabCollectionVisitsHubPage::openDetail(const CollectionVisitRequestDTO& visit) {
    if (LabShellState* shell = LabShellScope::of(this)) {
        shell->navigateTo(QStringLiteral("lab.collection_visits.detail"),
                          QVariantMap{{QStringLiteral("visit"), QVariant::fromValue(visit)}}, visit.uuid);
        return;
    }
    if (!inputs_.pushDetail) {
        showDetailWindow(visit);
        return;
    }
    QPointer<LabCollectionVisitsHubPage> self(this);
    fireAndForget(
        [](QPointer<LabCollectionVisitsHubPage> self, std::function<QCoro::Task<>(CollectionVisitRequestDTO)> push,
           CollectionVisitRequestDTO visit) -> QCoro::Task<> {
            auto showing = push(std::move(visit));
            co_await std::move(showing);
            // The page can be destroyed while the detail is showing, hence the check after the
            // wait.
            if (self) self->reload();
        }(self, inputs_.pushDetail, visit),
        QStringLiteral("collection visit detail"));
}

// The returned screen deletes itself on closing, so callers must not keep the bare pointer beyond
// that.
LabCollectionVisitDetailScreen* LabCollectionVisitsHubPage::showDetailWindow(const CollectionVisitRequestDTO& visit) {
    LabCollectionVisitDetailScreenInputs inputs;
    inputs.visit = visit;
    inputs.repository = controller_->repository();
    inputs.tenantId = tenantId();
    inputs.facilityId = facilityId();
    // The screen belongs to the top-level window, not to this page, and can outlive it.
    inputs.onVisitUpdated = [self = QPointer<LabCollectionVisitsHubPage>(this)] {
        if (self) self->reload();
    };
    inputs.pickTime = inputs_.pickTime;
    inputs.clock = inputs_.services.clock;
    // A window of its own over the hub's: the route of the screen outside a shell.
    auto* screen = new LabCollectionVisitDetailScreen(std::move(inputs), window());
    // Without this flag a widget that has a parent is drawn inside it rather than as a window.
    screen->setWindowFlag(Qt::Window);
    screen->setAttribute(Qt::WA_DeleteOnClose);
    screen->setWindowTitle(nuvra::tr("title_collection_visit_details", {}, "laboratory"));
    screen->resize(window()->size());
    screen->show();
    return screen;
}

// The visit is taken by value because a reload can replace the controller's list while the dialog
// is open.
QCoro::Task<> LabCollectionVisitsHubPage::openScheduleDialog(CollectionVisitRequestDTO visit) {
    const auto tenant = tenantId();
    const auto facility = facilityId();
    const auto user = userId();
    // All three ids are needed, and the test comes before any wait, so the page is surely still
    // there to show the message.
    if (!tenant || !facility || !user) {
        design::NuvraSnackBar::show(this, design::NuvraSnackBarType::error, cvText("msg_session_context_required"));
        co_return;
    }
    QPointer<LabCollectionVisitsHubPage> self(this);
    ScheduleVisitDialogInputs inputs;
    inputs.visit = std::move(visit);
    inputs.repository = controller_->repository();
    inputs.workGroupService = controller_->workGroupService();
    inputs.availableWorkGroups = controller_->teams();
    // The "all" choice is no real group, so the dialog then starts without a preselected one.
    if (controller_->selectedWorkGroup() != QLatin1String(CollectionVisitsHubController::kAllWorkGroups)) {
        inputs.initialWorkGroupId = controller_->selectedWorkGroup();
    }
    inputs.tenantId = *tenant;
    inputs.facilityId = *facility;
    inputs.userId = *user;
    inputs.clock = inputs_.services.clock;
    inputs.pickTime = inputs_.pickTime;
    auto showing = ScheduleVisitDialog::ask(this, std::move(inputs));
    const std::optional<CollectionVisitRequestDTO> scheduled = co_await std::move(showing);
    // An empty answer means nothing was scheduled, and the list stays as it is.
    if (self && scheduled) self->reload();
}

}  // namespace nuvra::lab
