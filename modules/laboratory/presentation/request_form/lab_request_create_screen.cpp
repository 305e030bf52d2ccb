/*
 * Hosts the request form: a controller holds the state, and this widget builds the sections and
 * redraws them from it. Showing the widget runs the access check, which puts either a denied panel
 * or the form under the root layout. Controller changes are gathered into one render on the next
 * turn of the event loop, and that render hands the header and summary new save actions. A
 * successful save comes back as a signal, which shows a message, runs the completion callback and
 * leaves the page.
 */
#include "modules/laboratory/presentation/request_form/lab_request_create_screen.h"

#include "modules/laboratory/infrastructure/repositories/api_lab_catalog_repository.h"
#include "modules/laboratory/infrastructure/repositories/api_lab_request_repository.h"
#include "modules/laboratory/presentation/request_form/lab_form_layout.h"
#include "modules/laboratory/presentation/request_form/lab_request_attachments_section.h"
#include "modules/laboratory/presentation/request_form/lab_request_catalog_section.h"
#include "modules/laboratory/presentation/request_form/lab_request_create_header.h"
#include "modules/laboratory/presentation/request_form/lab_request_delivery_section.h"
#include "modules/laboratory/presentation/request_form/lab_request_form_access.h"
#include "modules/laboratory/presentation/request_form/lab_request_requester_section.h"
#include "modules/laboratory/presentation/request_form/lab_request_summary_sidebar.h"
#include "modules/laboratory/presentation/shell/state/lab_shell_state.h"
#include "platform/common/async.h"
#include "platform/design_system/components/cards/nuvra_empty_state.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/plain_text_label.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>

namespace nuvra::lab {

namespace {

// Services passed in are used whole, with no filling of gaps; otherwise each repository gets its
// own client.
LabRequestFormServices servicesOf(const std::optional<LabRequestFormServices>& given) {
    if (given) return *given;
    LabRequestFormServices services;
    services.requests = std::make_shared<ApiLabRequestRepository>(PlatformApiClient());
    services.catalog = std::make_shared<ApiLabCatalogRepository>(PlatformApiClient());
    return services;
}

}  // namespace

// The controller's initializer reads params_, so params_ must stay declared before controller_.
// The signals are connected before the catalog load starts, so a change reported during the load
// is not missed. No form exists yet; renders until then do nothing.
LabRequestCreateScreen::LabRequestCreateScreen(LabRequestCreateScreenParams params, QWidget* parent)
    : QWidget(parent),
      params_(std::move(params)),
      controller_(new LabRequestFormController(params_.inputs, servicesOf(params_.services), this)),
      root_(new QVBoxLayout(this)) {
    setObjectName(QStringLiteral("labRequestCreateScreen"));
    root_->setContentsMargins(0, 0, 0, 0);
    root_->setSpacing(0);
    connect(controller_, &LabRequestFormController::changed, this, &LabRequestCreateScreen::scheduleRender);
    connect(controller_, &LabRequestFormController::saved, this, &LabRequestCreateScreen::onSaved);
    fireAndForget(controller_->loadCatalog(), QStringLiteral("request form catalog"));
}

// Every show checks access again, because the surroundings may have changed while the widget was
// hidden. A parent change counts only after the first build; before that, the coming show does the
// work.
bool LabRequestCreateScreen::event(QEvent* event) {
    // The access check needs the shell around the form, known once shown.
    if (event->type() == QEvent::Show || (event->type() == QEvent::ParentChange && built_)) build();
    return QWidget::event(event);
}

// Swaps between the denied panel and the form when the access answer changes. The controller is
// not rebuilt, so the state it holds outlives the widgets.
void LabRequestCreateScreen::build() {
    const bool allowed =
        labRequestFormAllowed(labRequestAccessFactsAt(this, controller_->context()), controller_->state().isEditMode());
    // The same answer keeps the existing widgets, so hiding and showing the page does not rebuild
    // the form.
    if (built_ && allowed == allowedWhenBuilt_) return;
    built_ = true;
    allowedWhenBuilt_ = allowed;
    delete denied_;
    delete form_;
    // isDenied() tests denied_ and renderNow() tests form_, so both must be null before either
    // branch below.
    denied_ = nullptr;
    form_ = nullptr;
    header_ = nullptr;
    if (!allowed) {
        design::NuvraEmptyStateParams panel;
        panel.icon = QStringLiteral("lock");
        panel.title = labFormText(QStringLiteral("access_denied_title"));
        panel.message = labFormText(QStringLiteral("access_denied_message"));
        denied_ = new design::NuvraEmptyState(panel);
        denied_->setObjectName(QStringLiteral("labRequestAccessDenied"));
        root_->addWidget(denied_, 1, Qt::AlignCenter);
        return;
    }
    buildForm();
    // New widgets start blank, so they are filled at once rather than at the next controller
    // change.
    renderNow();
}

void LabRequestCreateScreen::buildForm() {
    form_ = new QWidget;
    auto* column = design::flushColumn(form_, 0);
    header_ = new LabRequestCreateHeader;
    column->addWidget(header_);

    const design::ControlTheme theme = design::controlThemeFor(this);
    banner_ = new QWidget;
    banner_->setObjectName(QStringLiteral("labRequestErrorBanner"));
    labTintPanel(banner_, theme.errorContainer.value_or(theme.error));
    // Copied after the tint so that only the text colour is replaced; the labels added to the
    // banner inherit it.
    QPalette onError = banner_->palette();
    onError.setColor(QPalette::WindowText, theme.onErrorContainer.value_or(theme.onError));
    banner_->setPalette(onError);
    auto* bannerRow = new QHBoxLayout(banner_);
    bannerRow->addWidget(new QLabel(QStringLiteral("⚠")));
    bannerText_ = design::plainText(new QLabel, design::TextWrap::words);
    QFont semiBold = bannerText_->font();
    semiBold.setWeight(QFont::DemiBold);
    bannerText_->setFont(semiBold);
    bannerRow->addWidget(bannerText_, 1);
    auto* close = new QToolButton;
    close->setObjectName(QStringLiteral("labRequestErrorClose"));
    close->setText(QStringLiteral("✕"));
    close->setAutoRaise(true);
    // Clears the message in the state instead of hiding the banner, since renderNow() would show
    // it again while the state holds a message.
    connect(close, &QToolButton::clicked, this,
            [this] { controller_->update([](LabRequestCreateScreenState& state) { state.errorMessage.reset(); }); });
    bannerRow->addWidget(close);

    auto* left = new QWidget;
    auto* leftColumn = design::flushColumn(left, 16);
    requester_ = new LabRequestRequesterSection(*controller_);
    delivery_ = new LabRequestDeliverySection(*controller_);
    catalog_ = new LabRequestCatalogSection(*controller_);
    attachments_ = new LabRequestAttachmentsSection(*controller_);
    for (QWidget* part : std::initializer_list<QWidget*>{banner_, requester_, delivery_, catalog_, attachments_}) {
        // Sections keep their natural height; the area scrolls instead.
        part->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
        leftColumn->addWidget(part);
    }
    // Takes up spare height, so the sections stay packed at the top.
    leftColumn->addStretch(1);
    summary_ = new LabRequestSummarySidebar;
    summary_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);

    body_ = new QWidget;
    body_->setObjectName(QStringLiteral("labRequestFormBody"));
    bodyLayout_ = new QBoxLayout(QBoxLayout::LeftToRight, body_);
    bodyLayout_->setContentsMargins(16, 16, 16, 16);
    bodyLayout_->setSpacing(16);
    bodyLayout_->addWidget(left, 7);
    bodyLayout_->addWidget(summary_, 3, Qt::AlignTop);
    scroll_ = design::makeFlatScrollArea(nullptr, QStringLiteral("labRequestFormScroll"));
    scroll_->setWidget(body_);
    // The viewport is watched, not this widget, because its width is what the body really gets
    // once a scroll bar takes its share.
    scroll_->viewport()->installEventFilter(this);
    column->addWidget(scroll_, 1);
    root_->addWidget(form_);
    // The filter only answers later resizes, so the first arrangement is made here.
    placeBody(scroll_->viewport()->width());
}

bool LabRequestCreateScreen::eventFilter(QObject* watched, QEvent* event) {
    if (scroll_ && watched == scroll_->viewport() && event->type() == QEvent::Resize) {
        placeBody(static_cast<QResizeEvent*>(event)->size().width());
    }
    return QWidget::eventFilter(watched, event);
}

// Puts the summary beside the sections or below them. Index 0 is the sections and 1 the summary,
// in the order buildForm() added them. Beside, a 1000 pixel body less 32 of margins and 16 of
// spacing leaves 952, shared about 666 to 286 if the minimum widths allow.
void LabRequestCreateScreen::placeBody(int width) {
    if (!bodyLayout_) return;
    const bool beside = formSummaryBeside(width);
    bodyLayout_->setDirection(beside ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    // Stretch acts along the layout's direction, so keeping 7 to 3 when stacked would divide the
    // height; 0 leaves the natural heights.
    bodyLayout_->setStretch(0, beside ? 7 : 0);
    bodyLayout_->setStretch(1, beside ? 3 : 0);
    bodyLayout_->setAlignment(summary_, beside ? Qt::AlignTop : Qt::Alignment());
}

bool LabRequestCreateScreen::isSummaryBeside() const {
    return bodyLayout_ && bodyLayout_->direction() == QBoxLayout::LeftToRight;
}

// Merges a burst of changes: three signals in one turn lead to one queued render. With this as the
// timer's context, the call is dropped if the screen is destroyed first.
void LabRequestCreateScreen::scheduleRender() {
    if (renderPending_) return;
    renderPending_ = true;
    QTimer::singleShot(0, this, [this] { renderNow(); });
}

// Makes the callbacks anew on each render, so a change in capabilities shows at the next one. The
// flags are draft and approve: (true, false) saves a draft, (false, false) submits and (false,
// true) approves.
LabRequestSaveActions LabRequestCreateScreen::saveActions() {
    LabRequestSaveActions actions;
    // The callbacks are handed to other widgets, so they hold a guarded pointer; once the
    // controller is gone, a click does nothing.
    const QPointer<LabRequestFormController> owner(controller_);
    const auto save = [owner](bool draft, bool approve) {
        return [owner, draft, approve] {
            if (owner) fireAndForget(owner->handleSave(draft, approve), QStringLiteral("request form save"));
        };
    };
    actions.saveDraft = save(true, false);
    actions.submit = save(false, false);
    const QSet<QString> capabilities =
        params_.capabilities ? params_.capabilities() : labResolveCapabilities(controller_->context());
    // Left empty without the capability, which is how the header knows to hide its approve button.
    if (labCanApproveRequests(capabilities)) actions.approve = save(false, true);
    return actions;
}

void LabRequestCreateScreen::renderNow() {
    // Cleared first, even when there is no form, so that a change made while rendering can queue
    // another pass.
    renderPending_ = false;
    if (!form_) return;
    const LabRequestCreateScreenState& state = controller_->state();
    const LabRequestSaveActions actions = saveActions();
    header_->render(state, actions);
    banner_->setVisible(state.errorMessage.has_value());
    bannerText_->setText(state.errorMessage.value_or(QString()));
    requester_->render();
    delivery_->render();
    catalog_->render();
    attachments_->render();
    summary_->render(state, actions);
}

// Runs while the controller is emitting its signal. The callback comes before leave(), which still
// uses this widget, so onCompleted must not delete the screen directly.
void LabRequestCreateScreen::onSaved(const QString& successKey) {
    design::NuvraSnackBar::show(this, design::NuvraSnackBarType::success, labFormText(successKey));
    if (params_.onCompleted) params_.onCompleted();
    leave();
}

// Without a shell the deletion is deferred, because the controller is a child of this widget and
// is still emitting when onSaved() gets here.
void LabRequestCreateScreen::leave() {
    if (LabShellState* shell = LabShellScope::of(this)) {
        shell->navigateTo(QStringLiteral("lab.requests"));
        return;
    }
    // A page host closes a page that deletes itself.
    deleteLater();
}

}  // namespace nuvra::lab
