/*
 * Opens the portal studio for one facility and keeps the page in step with the signed-in context.
 * The constructor starts loading the facilities; the load picks a target and, unless the context
 * is already there, switches to it through activateFacility. Both coroutines just change the
 * loading, switching, error and selection members and then call render, which derives the visible
 * view from them and creates or drops the studio. Since either can outlive the page, they hold a
 * QPointer to it and check it after each wait before touching members.
 */
#include "modules/facilities/presentation/screens/facility_portal_studio_entry_page.h"

#include "modules/facilities/integration/facilities_facade.h"
#include "modules/facilities/presentation/screens/facility_portal_studio_screen.h"
#include "modules/facilities/presentation/views/portal_studio_state.h"
#include "platform/common/async.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/facility/nuvra_facility_selector.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/feedback/nuvra_spinner.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/localization/localization_extension.h"

#include <QEvent>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <stdexcept>

namespace nuvra::facilities {

namespace {

// An empty id counts as not listed, so a missing request or a missing current facility falls
// through to the next choice.
bool isListed(const std::vector<FacilityDTO>& listed, const QString& id) {
    return !id.isEmpty() && std::any_of(listed.begin(), listed.end(), [&](const FacilityDTO& f) { return f.id == id; });
}

}  // namespace

// With f-a and f-b listed, a request for "nope" while the context is at f-b gives f-b; with the
// context at an unlisted "x" it gives f-a.
QString portalStudioTarget(const std::vector<FacilityDTO>& listed, const QString& requested, const QString& current) {
    if (listed.empty()) return {};
    if (isListed(listed, requested)) return requested;
    if (isListed(listed, current)) return current;
    return listed.front().id;
}

FacilityPortalStudioEntryPage::FacilityPortalStudioEntryPage(std::optional<QString> facilityId, QWidget* parent)
    : QWidget(parent),
      facilityId_(std::move(facilityId)),
      views_(new QStackedWidget),
      errorText_(new QLabel),
      empty_(new QLabel),
      retry_(nullptr),
      studioHolder_(new QWidget) {
    setObjectName(QStringLiteral("facilityPortalStudioEntryPage"));
    auto* column = design::flushColumn(this);

    auto* progress = new QWidget;
    (new QVBoxLayout(progress))->addWidget(new design::NuvraSpinner(32), 0, Qt::AlignCenter);
    // The pages must be added in the order of the View enum (progress, error, studio, empty),
    // because render and shownView convert between the enum and the stack index with a plain cast.
    views_->addWidget(progress);

    auto* errorPage = new QWidget;
    auto* errorColumn = new QVBoxLayout(errorPage);
    errorColumn->addStretch();
    auto* icon = new design::IconView;
    icon->setIcon(QStringLiteral("error_outline"), 40, design::controlThemeFor(this).error);
    errorColumn->addWidget(icon, 0, Qt::AlignCenter);
    errorText_->setObjectName(QStringLiteral("portalStudioEntryError"));
    errorText_->setTextFormat(Qt::PlainText);
    errorText_->setAlignment(Qt::AlignCenter);
    errorColumn->addWidget(errorText_);
    retry_ = new design::NuvraButton;
    retry_->setObjectName(QStringLiteral("portalStudioEntryRetry"));
    errorColumn->addWidget(retry_, 0, Qt::AlignCenter);
    errorColumn->addStretch();
    views_->addWidget(errorPage);

    // Gives the holder the layout that showStudio adds the studio to; without it layout() would be
    // null there.
    design::flushColumn(studioHolder_);
    views_->addWidget(studioHolder_);

    empty_->setObjectName(QStringLiteral("portalStudioEntryEmpty"));
    empty_->setTextFormat(Qt::PlainText);
    empty_->setAlignment(Qt::AlignCenter);
    views_->addWidget(empty_);
    column->addWidget(views_);
    // Needs retry_ to exist, and gives it the label and handler it was created without.
    retranslate();
    render();
    // The coroutine runs at once up to its first wait, so facilitiesRequested is emitted before a
    // caller can connect to the new page. Listeners see the signal from the first retry on.
    fireAndForget(loadAuthorizedFacilities(), QStringLiteral("portal studio facilities"));
}

FacilityPortalStudioEntryPage::View FacilityPortalStudioEntryPage::shownView() const { return View(views_->currentIndex()); }

// An empty optional means the facility is not listed, which differs from a listed facility whose
// name is empty. activateFacility relies on this to test membership.
std::optional<QString> FacilityPortalStudioEntryPage::listedName(const QString& id) const {
    for (const FacilityDTO& f : authorizedFacilities_) {
        if (f.id == id) return f.name;
    }
    return std::nullopt;
}

// Runs at opening and again on retry. The old list is kept until the answer arrives.
QCoro::Task<> FacilityPortalStudioEntryPage::loadAuthorizedFacilities() {
    QPointer<FacilityPortalStudioEntryPage> self(this);
    isLoading_ = true;
    error_.reset();
    render();
    emit facilitiesRequested();
    FacilitiesFacade& facilities = FacilitiesFacade::instance();
    try {
        FacilityFilter filter = FacilityFilter::firstPage(100);
        filter.mode = RegistryMode::global;
        const QString organization = facilities.identityAdapter().currentOrganizationId();
        // Without a current organization the filter is left unset instead of being sent as an
        // empty id.
        if (!organization.isEmpty()) filter.organizationId = organization;
        auto call = facilities.facilityService().load(filter);
        const RegistryResult<FacilityDTO> result = co_await std::move(call);
        if (!self) co_return;
        authorizedFacilities_.clear();
        for (const FacilityDTO& f : result.items) {
            // An empty selectedFacilityId_ stands for no selection, so a facility without an id
            // could never be shown and is left out.
            if (!f.id.isEmpty()) authorizedFacilities_.push_back(f);
        }
        // Loading ends before the activation starts, so an empty list settles on the empty view
        // here. Otherwise the code runs straight on and sets the final state or the switching
        // state before control returns to the event loop.
        isLoading_ = false;
        render();
        if (authorizedFacilities_.empty()) co_return;
        const QString current = facilities.identityAdapter().currentFacilityId();
        const QString target = portalStudioTarget(authorizedFacilities_, facilityId_.value_or(QString()).trimmed(), current);
        // The context is already at the target, so the studio opens without a switch request.
        if (target == current) {
            selectedFacilityId_ = target;
            render();
            co_return;
        }
        auto activation = activateFacility(target);
        co_await std::move(activation);
    } catch (const std::exception&) {
        if (!self) co_return;
        isLoading_ = false;
        error_ = nuvra::tr("unknownError");
        render();
    }
}

// The id is taken by value because the coroutine still needs it after the caller's string may be
// gone. A call with an empty or unlisted id, or during another switch, is ignored without an
// error.
QCoro::Task<> FacilityPortalStudioEntryPage::activateFacility(QString facilityId) {
    if (facilityId.isEmpty() || isSwitching_ || !listedName(facilityId)) co_return;
    QPointer<FacilityPortalStudioEntryPage> self(this);
    const QString previous = selectedFacilityId_;
    isSwitching_ = true;
    error_.reset();
    // Clearing the selection and rendering takes the old studio away before the request goes out,
    // so nobody works in it while the context is moving. previous keeps the id for a failed
    // switch.
    selectedFacilityId_.clear();
    render();
    emit switchRequested(facilityId);
    try {
        auto call = FacilitiesFacade::instance().identityAdapter().switchFacility(facilityId);
        const RuntimeContext context = co_await std::move(call);
        const QString landed = context.execution.facilityId;
        if (landed != facilityId) {
            // The signed-in context moved elsewhere: when it is a listed facility
            // the page follows it and says so, rather than showing another one.
            const std::optional<QString> landedName = self ? self->listedName(landed) : std::nullopt;
            // Asked for f-b and landed on a listed f-c, the page moves to f-c; landed on an
            // unlisted f-z, the throw leads to the rollback below. A page that is gone has no
            // landedName either, so past this check self is known to be alive.
            if (landed.isEmpty() || !landedName) {
                throw std::runtime_error("Effective facility does not match requested facility.");
            }
            self->selectedFacilityId_ = landed;
            self->isSwitching_ = false;
            self->render();
            design::NuvraSnackBar::show(self, design::NuvraSnackBarType::info,
                                        nuvra::tr("facility_switch_landed_elsewhere", {{QStringLiteral("name"), *landedName}}));
            co_return;
        }
        if (!self) co_return;
        selectedFacilityId_ = context.execution.facilityId;
        isSwitching_ = false;
        render();
    } catch (const std::exception&) {
        if (!self) co_return;
        // After a failed first switch previous is empty and the error view shows. After a later
        // one the former facility's studio is built again, and the error stays set behind it.
        selectedFacilityId_ = previous;
        isSwitching_ = false;
        error_ = nuvra::tr("unknownError");
        render();
    }
}

// The pointer is cleared at once although the deletion comes later, so showStudio can build a new
// studio in the same pass. Hiding keeps the old one from showing beside it meanwhile.
void FacilityPortalStudioEntryPage::dropStudio() {
    if (!studio_) return;
    studio_->hide();
    // Later: the call may come from one of the studio's own widgets.
    studio_->deleteLater();
    studio_ = nullptr;
}

void FacilityPortalStudioEntryPage::showStudio() {
    // A render for the same facility, such as after a language change, keeps the studio and the
    // work in it.
    if (studio_ && studio_->state().facilityId() == selectedFacilityId_) return;
    dropStudio();
    design::NuvraFacilitySelectorParams params;
    // Created with empty params, since render fills in the facilities and the handler right after
    // this method returns.
    auto* selector = new design::NuvraFacilitySelector(params);
    selector->setObjectName(QStringLiteral("portalStudioFacilitySelector"));
    selector_ = selector;
    studio_ = new FacilityPortalStudioScreen(selectedFacilityId_, listedName(selectedFacilityId_), selector);
    studioHolder_->layout()->addWidget(studio_);
}

void FacilityPortalStudioEntryPage::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange) return;
    // A failure shown keeps its text in the new language.
    if (error_) error_ = nuvra::tr("unknownError");
    retranslate();
    render();
}

void FacilityPortalStudioEntryPage::retranslate() {
    design::NuvraButtonParams retry;
    retry.label = nuvra::tr("btn_retry");
    retry.icon = QStringLiteral("refresh");
    retry.onPressed = [this] { fireAndForget(loadAuthorizedFacilities(), QStringLiteral("portal studio facilities")); };
    retry_->setParams(retry);
}

// The checks go by priority: work in progress hides everything else, an error shows just when no
// facility is selected, and the studio needs both a list and a selection. With f-a selected and an
// error set, the studio of f-a shows.
void FacilityPortalStudioEntryPage::render() {
    errorText_->setText(error_.value_or(QString()));
    empty_->setText(nuvra::tr("facility_selector_empty"));

    View view = View::empty;
    if (isLoading_ || isSwitching_) {
        view = View::progress;
    } else if (error_ && selectedFacilityId_.isEmpty()) {
        view = View::error;
    } else if (!authorizedFacilities_.empty() && !selectedFacilityId_.isEmpty()) {
        view = View::studio;
    }
    // The studio is keyed by its facility: leaving it drops its state.
    if (view != View::studio) dropStudio();
    if (view == View::studio) {
        showStudio();
        design::NuvraFacilitySelectorParams params;
        for (const FacilityDTO& f : authorizedFacilities_) params.facilities.push_back({f.id, f.name});
        params.selectedId = selectedFacilityId_;
        params.isLoading = isSwitching_;
        params.enabled = !isSwitching_ && !authorizedFacilities_.empty();
        params.onChanged = [this](const design::NuvraFacilityItem& item) {
            // The id is copied into the queued call because the item belongs to the selector's
            // signal and may be gone by then. Passing this page as the context object drops the
            // call if the page is destroyed first.
            if (item.id.isEmpty()) return;
            // After the selector's own signal: the switch takes the studio, selector included, away.
            QMetaObject::invokeMethod(
                this, [this, id = item.id] { fireAndForget(activateFacility(id), QStringLiteral("portal studio switch")); },
                Qt::QueuedConnection);
        };
        selector_->setParams(params);
    }
    // The stack turns to the studio page after showStudio has filled it, so an empty holder is not
    // shown.
    views_->setCurrentIndex(int(view));
}

}  // namespace nuvra::facilities
