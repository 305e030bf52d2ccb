/*
 * Draws the administration workspace from the session context and redraws it as that context, the
 * branding, the active page or the width changes. These changes lead to rebuild(), which asks
 * status() for one state: ready goes on to buildReady() and placeContent(), the others put a
 * single message view on the stack. The first show starts the context request, and it is the
 * published context, not the answer itself, that makes the frame ready. The list of mounted
 * frames, the navigation handlers and the full page pusher are shared by the whole process.
 * Coroutines may outlive the widget, so those that use it after a wait test a QPointer first.
 */
#include "modules/enterprise_admin/shell/enterprise_admin_shell.h"

#include "modules/enterprise_admin/integration/enterprise_admin_facade.h"
#include "modules/enterprise_admin/integration/localization_adapter.h"
#include "modules/enterprise_admin/shell/enterprise_admin_sidebar.h"
#include "modules/enterprise_admin/shell/enterprise_admin_top_bar.h"
#include "modules/enterprise_admin/shell/enterprise_navigation_provider.h"
#include "modules/enterprise_admin/shell/enterprise_shell_rules.h"
#include "modules/enterprise_admin/shell/enterprise_shell_views.h"
#include "nuvra_documents/src/runtime/document_studio_bridge.h"
#include "platform/common/clock.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/identity/platform_identity_runtime.h"
#include "platform/logging/nuvra_logger.h"
#include "platform/navigation/page_registry.h"
#include "platform/navigation/page_route_arguments.h"
#include "platform/routing/service/platform_routing_service.h"
#include "platform/routing/service/quillon_home.h"
#include "platform/workspace_frame/workspace_frame.h"
#include "platform/workspace_frame/workspace_sign_out.h"

#include <QStackedLayout>
#include <QStackedWidget>
#include <QTimer>

#include <vector>

namespace nuvra {

namespace {

// Mounted frames, oldest first: the newest one receives page-registry and
// adapter navigation; when it goes, the one it covered gets it back.
std::vector<QPointer<EnterpriseAdminShell>>& mountedFrames() {
    static std::vector<QPointer<EnterpriseAdminShell>> frames;
    return frames;
}
// Used for comparison alone and not dereferenced. installFor() keeps it in step with the handlers,
// so a frame that goes can tell whether they are still its own.
EnterpriseAdminShell*& handlerOwner() {
    static EnterpriseAdminShell* owner = nullptr;
    return owner;
}

// Points both navigation entrances at one frame by replacing whatever handler was there, so two
// frames can't both answer one request. A null frame empties both, which the destructor asks for
// when no mounted frame is left.
void installFor(EnterpriseAdminShell* frame) {
    handlerOwner() = frame;
    NavigationAdapter& adapter = EnterpriseAdminFacade::instance().navigation();
    if (!frame) {
        PageRegistry::instance().navigationHandler = {};
        adapter.navigationHandler = {};
        return;
    }
    // The handlers sit in process-wide objects and may be called after the frame is deleted; the
    // QPointer turns such a call into nothing.
    QPointer<EnterpriseAdminShell> guarded(frame);
    PageRegistry::instance().navigationHandler = [guarded](const QString& pageId, const std::optional<QVariantMap>& args) {
        if (!guarded) return;
        // The registry hands over a map, the adapter any QVariant. Boxing the map lets both take
        // the same path, and absent arguments stay absent instead of becoming an empty map.
        guarded->handleNavigation(pageId, args ? std::optional<QVariant>(*args) : std::nullopt);
    };
    adapter.navigationHandler = [guarded](const QString& pageId, const std::optional<QVariant>& args) {
        if (guarded) guarded->handleNavigation(pageId, args);
    };
}

IdentityAdapter& identity() { return EnterpriseAdminFacade::instance().identity(); }

EnterpriseAdminShell::FullPagePusher& pusherSlot() {
    static EnterpriseAdminShell::FullPagePusher pusher;
    return pusher;
}

}  // namespace

bool& offersOnlyBuiltPages() {
    static bool only = false;
    return only;
}

void EnterpriseAdminShell::setFullPagePusher(FullPagePusher pusher) { pusherSlot() = std::move(pusher); }
// Read when buildReady() fills the sidebar parameters; the call itself does not rebuild frames
// that are already showing.
void EnterpriseAdminShell::setOffersOnlyBuiltPages(bool only) { offersOnlyBuiltPages() = only; }
const EnterpriseAdminShell::FullPagePusher& EnterpriseAdminShell::fullPagePusher() { return pusherSlot(); }

// clock_ is bound from params_, not from the moved-from argument, so params_ has to stay declared
// before it. A clock passed in must outlive the frame, because the destructor may still cancel a
// call on it.
EnterpriseAdminShell::EnterpriseAdminShell(EnterpriseAdminShellParams params, QWidget* parent)
    : QWidget(parent),
      params_(std::move(params)),
      clock_(params_.clock ? *params_.clock : static_cast<Clock&>(SystemClock::instance())),
      state_(new EnterpriseShellState(this)),
      stack_(new QStackedLayout(this)) {
    setObjectName(QStringLiteral("EnterpriseAdminShell"));
    if (!params_.fetchContext) {
        params_.fetchContext = [](std::optional<QString> organizationId) {
            return PlatformRoutingService::fetchPlatformContext(std::move(organizationId));
        };
    }
    // Start order: state, handlers, subscriptions, switch, branding; the
    // context request waits for the first show.
    connect(state_, &EnterpriseShellState::changed, this, &EnterpriseAdminShell::rebuild);
    mountedFrames().push_back(this);
    installFor(this);
    connect(&PlatformIdentityRuntime::instance().currentContextNotifier, &NotifierSignal::changed, this,
            &EnterpriseAdminShell::onIdentityContextChanged);
    connect(&EnterpriseAdminFacade::instance().management().brandingNotifier, &NotifierSignal::changed, this, [this] {
        const auto& published = EnterpriseAdminFacade::instance().management().brandingNotifier.value();
        // An empty value is passed over, so branding already on screen is not wiped by it.
        if (!published) return;
        branding_ = published;
        rebuild();
    });
    // Runs after the context subscription is in place, so the context a switch publishes reaches
    // onIdentityContextChanged().
    if (params_.organizationId && !params_.organizationId->isEmpty()) startSwitch(*params_.organizationId);
    brandingOrganizationId_ = identity().currentOrganizationId();
    fireAndForget(loadBranding(), QStringLiteral("enterprise branding"));
    rebuild();
}

EnterpriseAdminShell::~EnterpriseAdminShell() {
    auto& frames = mountedFrames();
    // The comparison with this is needed beside the null test: a QPointer is cleared by the base
    // class destructor, which has not run yet. With null entries gone too, back() is a live frame.
    // A covered frame that goes first just leaves the list, and the newer one keeps the handlers.
    std::erase_if(frames, [this](const QPointer<EnterpriseAdminShell>& frame) { return frame.isNull() || frame == this; });
    if (handlerOwner() == this) installFor(frames.empty() ? nullptr : frames.back().data());
    cancelGuard();
}

void EnterpriseAdminShell::startSwitch(const QString& organizationId) {
    if (organizationId == identity().currentOrganizationId()) return;
    const auto orgs = identity().availableOrganizations();
    const auto listed = std::find_if(orgs.begin(), orgs.end(), [&](const OrgContextEntry& e) { return e.id == organizationId; });
    if (listed == orgs.end()) {
        NuvraLogger::error(QStringLiteral("Enterprise frame: organization %1 is not open to this session").arg(organizationId));
        design::NuvraSnackBar::show(this, design::NuvraSnackBarType::error,
                                    QStringLiteral("تعذر فتح المؤسسة: ") + organizationId);
        return;
    }
    const QString name = listed->name.isEmpty() ? organizationId : listed->name;
    QPointer<EnterpriseAdminShell> self(this);
    // The values are parameters, not captures: a coroutine copies its parameters into its own
    // frame, while captures would die with this lambda object when startSwitch() returns, before
    // the switch has ended.
    auto run = [](QPointer<EnterpriseAdminShell> self, QString id, QString name) -> QCoro::Task<> {
        try {
            auto switching = identity().switchOrganization(id);
            co_await std::move(switching);
        } catch (const std::exception& error) {
            NuvraLogger::error(
                QStringLiteral("Enterprise frame: switch to %1 failed: %2").arg(id, QString::fromUtf8(error.what())));
            if (self)
                design::NuvraSnackBar::show(self, design::NuvraSnackBarType::error, QStringLiteral("تعذر فتح المؤسسة: ") + name);
        }
    };
    fireAndForget(run(self, organizationId, name), QStringLiteral("enterprise switch"));
}

// Shows the cached branding first and replaces it with the fresh one when that arrives. The two
// steps have separate catch blocks, so a failed cache read still lets the fresh read run, and a
// failed fresh read leaves the cached branding in place.
QCoro::Task<> EnterpriseAdminShell::loadBranding() {
    QPointer<EnterpriseAdminShell> self(this);
    EnterpriseManagementService& management = EnterpriseAdminFacade::instance().management();
    try {
        auto cached = management.getCachedBranding();
        std::optional<EnterpriseBrandingDTO> found = co_await std::move(cached);
        if (!self) co_return;
        if (found) {
            branding_ = found;
            rebuild();
        }
    } catch (const std::exception&) {
    }
    try {
        auto fresh = management.getBranding();
        EnterpriseBrandingDTO loaded = co_await std::move(fresh);
        if (!self) co_return;
        branding_ = loaded;
        rebuild();
    } catch (const std::exception&) {
    }
}

void EnterpriseAdminShell::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Show events come again after each hide, but the context request is started from here just
    // once.
    if (started_) return;
    started_ = true;
    // After the first paint.
    QTimer::singleShot(0, this, [this] { fireAndForget(ensureContextAvailable(), QStringLiteral("enterprise context")); });
}

QCoro::Task<> EnterpriseAdminShell::ensureContextAvailable(bool force) {
    // A request already running is joined even when force is set, so pressing retry during one
    // sends no second request. Without one running, a present context ends the call at once unless
    // force asks for a new fetch.
    if (!contextRequest_.isRunning() && !force && identity().currentContext()) co_return;
    auto running = contextRequest_.run([this] { return requestContext(); });
    co_await std::move(running);
}

QCoro::Task<> EnterpriseAdminShell::requestContext() {
    QPointer<EnterpriseAdminShell> self(this);
    contextError_.clear();
    cancelGuard();
    // The timeout does not stop the request; it only puts an error on screen. A context published
    // later still clears that error through onIdentityContextChanged(). The id is reset first
    // because the call is spent and must not be cancelled afterwards.
    guard_ = clock_.callAfter(params_.contextTimeout, this, [this] {
        guard_.reset();
        if (identity().currentContext()) return;
        contextError_ = QStringLiteral("انتهت مهلة تحميل سياق الجلسة. تحقق من الاتصال ثم أعد المحاولة.");
        rebuild();
    });
    rebuild();
    QString failure;
    bool published = false;
    try {
        auto asking = params_.fetchContext(params_.organizationId);
        const Json answer = co_await std::move(asking);
        // An answer that is not an object gives an empty status and so counts as a failed
        // resolution.
        const std::string status = answer.is_object() ? answer.value("status", std::string()) : std::string();
        if (status != "SUCCESS") {
            failure = QString::fromLatin1(status == "UNAUTHENTICATED" ? "SESSION_EXPIRED" : "CONTEXT_RESOLUTION_FAILED");
        } else {
            published = true;
        }
    } catch (const std::exception& error) {
        failure = QString::fromUtf8(error.what());
    }
    // The frame may have been deleted during the wait; up to here only locals of the coroutine
    // were touched, and below this line members are.
    if (!self) co_return;
    // A request that answered without publishing a context is a failure too.
    if (published && !identity().currentContext()) failure = QStringLiteral("CONTEXT_RESOLUTION_FAILED");
    if (!failure.isEmpty()) {
        NuvraLogger::error(QStringLiteral("Enterprise frame: context request failed: ") + failure);
        // The raw failure goes to the log and the user sees one of two texts. The search is for a
        // part of the string, so an exception whose message contains SESSION_EXPIRED gets the
        // sign-in text as well.
        contextError_ = failure.contains(QLatin1String("SESSION_EXPIRED"))
                            ? QStringLiteral("انتهت جلسة الدخول. يرجى تسجيل الدخول مجددًا.")
                            : QStringLiteral("تعذر تحميل سياق الجلسة. أعد المحاولة.");
    }
    cancelGuard();
    rebuild();
}

void EnterpriseAdminShell::cancelGuard() {
    if (guard_) clock_.cancelCall(*guard_);
    guard_.reset();
}

void EnterpriseAdminShell::onIdentityContextChanged() {
    cancelGuard();
    // Another organization's logo never stands beside this one's name.
    if (identity().currentOrganizationId() != brandingOrganizationId_) {
        // Dropped before loadBranding() starts, so the sidebar shows no logo until the new
        // organization's branding arrives. A repeated publish for the same organization keeps the
        // logo and avoids a flicker.
        branding_.reset();
        brandingOrganizationId_ = identity().currentOrganizationId();
    }
    fireAndForget(loadBranding(), QStringLiteral("enterprise branding"));
    contextError_.clear();
    rebuild();
}

EnterpriseShellContextStatus EnterpriseAdminShell::status() const {
    const auto& context = identity().currentContext();
    EnterpriseContextFacts facts;
    facts.hasFrameError = !contextError_.isEmpty();
    facts.hasContext = context.has_value();
    facts.runtimeLoading = identity().isContextLoading();
    facts.hasRuntimeError = identity().contextError().has_value();
    if (context) {
        facts.sessionStatus = context->session.status;
        facts.hasOrganizations = !context->availableOrganizations.empty();
    }
    return resolveEnterpriseContextStatus(facts);
}

// Outside the ready state a new message view is made on each call. Views are removed from the
// stack at once but deleted later, so a button handler of the old view that led here can still
// finish.
void EnterpriseAdminShell::rebuild() {
    const EnterpriseShellContextStatus now = status();
    setProperty("contextStatus", enterpriseShellContextStatusText(now));
    if (now == EnterpriseShellContextStatus::ready) {
        buildReady();
        return;
    }
    QWidget* view = nullptr;
    if (now == EnterpriseShellContextStatus::loading) {
        view = EnterpriseShellViews::loading();
    } else if (now == EnterpriseShellContextStatus::noAccess) {
        view = EnterpriseShellViews::noOrganization([this] { logout(); });
    } else {
        // The first text that is not empty wins: the frame's own error, then a session that is not
        // ACTIVE, then the runtime's error, then a general text. A SUSPENDED session with no frame
        // error therefore shows the session-ended text.
        QString detail = contextError_;
        const auto& context = identity().currentContext();
        if (detail.isEmpty() && context && context->session.status != QLatin1String("ACTIVE")) {
            detail = QStringLiteral("انتهت جلسة الدخول. يرجى تسجيل الدخول مجددًا.");
        }
        if (detail.isEmpty()) detail = identity().contextError().value_or(QString());
        if (detail.isEmpty()) detail = QStringLiteral("حدث خطأ أثناء الاتصال بالخادم");
        view = EnterpriseShellViews::error(
            detail, [this] { fireAndForget(ensureContextAvailable(true), QStringLiteral("enterprise context")); },
            [this] { logout(); });
    }
    if (readyView_) {
        stack_->removeWidget(readyView_);
        readyView_->closeDrawer();
        readyView_->deleteLater();
        readyView_ = nullptr;
        sidebar_ = nullptr;
        topBar_ = nullptr;
        // The page sits inside the ready view and goes with it, so the slot must drop its record
        // of it; the next ready state builds a new page.
        page_.forget();
    }
    if (statusView_) {
        stack_->removeWidget(statusView_);
        statusView_->deleteLater();
    }
    statusView_ = view;
    stack_->addWidget(view);
    stack_->setCurrentWidget(view);
}

void EnterpriseAdminShell::buildReady() {
    if (statusView_) {
        stack_->removeWidget(statusView_);
        statusView_->deleteLater();
        statusView_ = nullptr;
    }
    const QString orgName =
        state_->activeOrganizationName().isEmpty() ? QStringLiteral("نوفرا") : state_->activeOrganizationName();
    EnterpriseAdminSidebarParams sidebar;
    sidebar.organizationId = brandingOrganizationId_;
    sidebar.organizationName = orgName;
    if (branding_) {
        sidebar.logoUrl = branding_->logoUrl;
        sidebar.faviconUrl = branding_->faviconUrl;
    }
    sidebar.onHeaderTap = [this] { backToLauncher(); };
    sidebar.onHome = [this] { backToLauncher(); };
    sidebar.homeLabel = [] { return eaTr(QStringLiteral("btnBackToLauncher"), {}, QStringLiteral("العودة للرئيسية")); };
    if (offersOnlyBuiltPages()) {
        sidebar.opensPage = [](const QString& pageId) {
            return EnterpriseAdminFacade::instance().navigation().resolvePage(pageId).has_value();
        };
    }
    sidebar.inDrawer = isNarrow();
    if (sidebar.inDrawer) sidebar.afterNavigate = [this] { closeDrawer(); };

    EnterpriseAdminTopBarParams bar;
    bar.displayName = identity().displayName();
    bar.roleText = identity().activeRoleId();
    bar.sessionInfo = params_.sessionInfo;
    bar.showMenuButton = isNarrow();
    bar.onOpenDrawer = [this] { openDrawer(); };
    bar.onLogout = [this] { logout(); };
    bar.onProfile = [this] {
        QWidget* page = PageRegistry::instance().build(QStringLiteral("person.profile.settings"), this);
        if (!page) return;
        if (!fullPagePusher()) {
            delete page;
            return;
        }
        fireAndForget(fullPagePusher()(this, page), QStringLiteral("profile page"));
    };

    // The frame is built anew only the first time or when the width has crossed the limit;
    // otherwise the existing sidebar and top bar just take new parameters.
    if (!readyView_ || laidOutNarrow_ != isNarrow()) {
        if (readyView_) {
            stack_->removeWidget(readyView_);
            // Taken out before the old frame is scheduled for deletion, else the page would be
            // deleted with it. putInto() below places the same page in the new frame, so its state
            // survives the change of layout.
            page_.takeOut();
            readyView_->closeDrawer();
            readyView_->deleteLater();
        }
        laidOutNarrow_ = isNarrow();
        readyView_ = new WorkspaceFrame({QStringLiteral("enterpriseShellReady"), QStringLiteral("enterpriseShellContent"),
                                         QStringLiteral("enterpriseDrawerScrim")});
        sidebar_ = new EnterpriseAdminSidebar(*state_, sidebar, readyView_);
        topBar_ = new EnterpriseAdminTopBar(*state_, bar);
        EnterpriseShellScope::attach(readyView_->content(), state_);
        readyView_->arrange(sidebar_, topBar_, laidOutNarrow_, EnterpriseAdminSidebar::kExpandedWidth);
        stack_->addWidget(readyView_);
        page_.putInto(readyView_->content());
        documents::DocumentStudioBridge::setGlobalOverlayActive(false);
    } else {
        sidebar_->setParams(sidebar);
        topBar_->setParams(bar);
    }
    stack_->setCurrentWidget(readyView_);
    placeContent();
}

// The key decides whether the page on screen stays: the slot calls the builder below when the key
// differs from the current one. Adapter arguments are part of a shown page's key and the state's
// route arguments are not, so changing those alone keeps the page.
void EnterpriseAdminShell::placeContent() {
    const QString pageId = state_->activePageId();
    NavigationAdapter& adapter = EnterpriseAdminFacade::instance().navigation();
    const std::optional<ViewBuilder> builder = adapter.resolvePage(pageId);
    const EnterpriseGateDecision gate = decideEnterpriseGate(pageId, identity().accessResolver(), builder.has_value());
    QString key;
    switch (gate.outcome) {
    case EnterpriseGateDecision::Outcome::deny:
        key = QStringLiteral("deny:") + gate.screenCode + QLatin1Char(':') + accessDecisionName(gate.decision);
        break;
    case EnterpriseGateDecision::Outcome::placeholder: key = QStringLiteral("placeholder:") + pageId; break;
    case EnterpriseGateDecision::Outcome::show:
        key = enterprisePageIdentityKey(pageId, identity().currentOrganizationId(), adapter.lastArguments);
        break;
    }
    QWidget* content = readyView_->content();
    page_.show(content, key, [&] {
        QWidget* made = nullptr;
        switch (gate.outcome) {
        case EnterpriseGateDecision::Outcome::deny:
            made = EnterpriseShellViews::accessDenied(gate.screenCode, gate.decision, [this] { state_->goHome(); });
            break;
        case EnterpriseGateDecision::Outcome::placeholder: made = EnterpriseShellViews::placeholder(pageId); break;
        case EnterpriseGateDecision::Outcome::show:
            // A page rebuilt on Back reads the arguments its history entry keeps.
            PageRouteArguments::set(content, state_->activeRouteArgs());
            // Dereferencing the builder relies on the gate answering show only when it was told
            // that one exists.
            made = (*builder)(content);
            break;
        }
        if (!made) made = new QWidget;
        made->setProperty("enterprisePageKey", key);
        return made;
    });
}

bool EnterpriseAdminShell::isDrawerOpen() const { return readyView_ && readyView_->isDrawerOpen(); }

void EnterpriseAdminShell::openDrawer() {
    if (readyView_) readyView_->openDrawer();
}

void EnterpriseAdminShell::closeDrawer() {
    if (readyView_) readyView_->closeDrawer();
}

void EnterpriseAdminShell::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Only a crossing of the limit rebuilds: going from 1000 to 900 does nothing, and going on to
    // 899 switches to the drawer layout.
    if (readyView_ && laidOutNarrow_ != isNarrow()) rebuild();
}

void EnterpriseAdminShell::handleNavigation(const QString& pageId, const std::optional<QVariant>& arguments) {
    state_->navigateTo(pageId, wrapEnterpriseNavigationArguments(arguments));
}

void EnterpriseAdminShell::backToLauncher() {
    closeDrawer();
    // A frame pushed as a full page closes its page (a page closes by
    // deleting itself); the workspace frame goes back to the launcher.
    for (QWidget *at = parentWidget(), *below = this; at; below = at, at = at->parentWidget()) {
        if (!at->inherits("nuvra::PageHost")) continue;
        auto* host = static_cast<QStackedWidget*>(at);
        // Index 0 is the host's base page and must stay, so only pages stacked above it are
        // deleted. The walk stops at the nearest host either way. The cast relies on PageHost
        // deriving from QStackedWidget.
        if (host->indexOf(below) > 0) {
            below->deleteLater();
            return;
        }
        break;
    }
    returnToQuillonHome();
}

void EnterpriseAdminShell::logout() { signOutOfWorkspace(this, params_.onLogout, QStringLiteral("enterprise logout")); }

}  // namespace nuvra
