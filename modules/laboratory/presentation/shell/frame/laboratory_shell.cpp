/*
 * Joins the sidebar, the top bar and the page area around one LabShellState. buildFrame() makes
 * the surrounding frame anew when the compact or immersive mode changes, and placeContent()
 * chooses the page whenever the state changes. The page is held in page_, apart from the frame, so
 * it can move from an old frame to a new one. Access is checked on each placement, before a page's
 * builder is looked up.
 */
#include "modules/laboratory/presentation/shell/frame/laboratory_shell.h"

#include "modules/laboratory/presentation/shell/frame/lab_page_gate.h"
#include "modules/laboratory/presentation/shell/frame/lab_shell_texts.h"
#include "modules/laboratory/presentation/shell/frame/lab_sidebar.h"
#include "modules/laboratory/presentation/shell/frame/lab_top_bar.h"
#include "modules/laboratory/presentation/shell/layout/lab_shell_session.h"
#include "modules/laboratory/presentation/shell/registry/lab_page_arguments.h"
#include "modules/laboratory/presentation/shell/registry/lab_page_registrar.h"
#include "modules/laboratory/presentation/shell/registry/lab_placeholder_page.h"
#include "modules/laboratory/presentation/shell/state/lab_shell_state.h"
#include "platform/design_system/components/cards/nuvra_empty_state.h"
#include "platform/design_system/components/dialogs/leave_confirmation.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/navigation/immersive_mode.h"
#include "platform/routing/service/quillon_home.h"
#include "platform/workspace_frame/workspace_frame.h"

#include <QVBoxLayout>

namespace nuvra::lab {

namespace {

QWidget* surfacePanel(const char* name) {
    auto* panel = new QWidget;
    panel->setObjectName(QString::fromLatin1(name));
    // A child widget paints its Window colour only with this set.
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, design::controlThemeFor(nullptr).surface);
    panel->setPalette(palette);
    return panel;
}

QWidget* accessDeniedFace() {
    QWidget* panel = surfacePanel("labAccessDenied");
    auto* layout = new QVBoxLayout(panel);
    design::NuvraEmptyStateParams params;
    params.icon = QStringLiteral("lock_outline");
    params.title = labText("access_denied_title");
    params.message = labText("access_denied_message");
    layout->addWidget(new design::NuvraEmptyState(std::move(params)), 0, Qt::AlignCenter);
    return panel;
}

}  // namespace

// The order matters: pages are registered before one is resolved, the state exists before the bars
// that refer to it, and the layout is in place before buildFrame() adds the frame to it.
LaboratoryShell::LaboratoryShell(LaboratoryShellParams params, QWidget* parent) : QWidget(parent), params_(std::move(params)) {
    setObjectName(QStringLiteral("LaboratoryShell"));
    LabPageRegistrar::registerDefaultPages();
    LabShellStateOptions options = labShellOptionsFromSession(params_.platformSession, params_.tenantId, params_.facilityId);
    options.initialPageId = params_.initialPageId;
    options.initialArgs = params_.initialArgs;
    options.initialEntityId = params_.initialEntityId;
    state_ = new LabShellState(std::move(options), this);
    state_->setLeaveCheck([this] { return design::confirmLeavingUnsavedWork(this); });
    LabShellScope::attach(this, state_);
    design::flushColumn(this);
    connect(state_, &LabShellState::changed, this, &LaboratoryShell::placeContent);
    connect(&ImmersiveMode::instance(), &ImmersiveMode::immersiveChanged, this, &LaboratoryShell::buildFrame);
    buildFrame();
}

LaboratoryShell::~LaboratoryShell() = default;

bool LaboratoryShell::isDrawerOpen() const { return frame_ && frame_->isDrawerOpen(); }

void LaboratoryShell::buildFrame() {
    const bool immersive = ImmersiveMode::instance().isImmersive();
    if (frame_) {
        // Each resize ends up here, so a frame that already fits the mode is kept; only a change
        // of the compact or immersive mode goes further.
        if (laidOutCompact_ == isCompact() && laidOutImmersive_ == immersive) return;
        layout()->removeWidget(frame_);
        // Taken out before the old frame is retired, so that the page does not go with it and can
        // be put into the new one below.
        page_.takeOut();
        frame_->retire();
    }
    laidOutCompact_ = isCompact();
    laidOutImmersive_ = immersive;
    // In immersive mode both stay null, and the frame is arranged without a sidebar or top bar.
    sidebar_ = nullptr;
    topBar_ = nullptr;
    frame_ = new WorkspaceFrame(
        {QStringLiteral("labShellFrame"), QStringLiteral("labShellContent"), QStringLiteral("labDrawerScrim")});
    if (!immersive) {
        LabSidebarParams side;
        side.inDrawer = laidOutCompact_;
        side.onBackToLauncher = [this] { backToLauncher(); };
        side.homeLabel = [] { return labText("btnBackToLauncher"); };
        // Only a drawer has to close after a choice; otherwise the callback stays empty and the
        // sidebar skips it.
        if (laidOutCompact_) side.onItemActivated = [this] { closeDrawer(); };
        sidebar_ = new LabSidebar(*state_, std::move(side), frame_);
        LabTopBarParams bar;
        bar.showMenuButton = laidOutCompact_;
        bar.onOpenMenu = [this] { openDrawer(); };
        bar.onLogout = params_.onLogout;
        topBar_ = new LabTopBar(*state_, std::move(bar));
    }
    frame_->arrange(sidebar_, topBar_, laidOutCompact_, LabSidebar::kExpandedWidth);
    layout()->addWidget(frame_);
    page_.putInto(frame_->content());
    // Gives the first frame its page. After a change of frame the key is normally the same, so the
    // page just moved in stays.
    placeContent();
}

void LaboratoryShell::placeContent() {
    if (!frame_) return;
    const QString pageId = state_->activePageId();
    const bool open = labPageIsOpen(*state_, pageId);
    // The builder is looked up only for an open page, so a denied page is never created behind the
    // access-denied face.
    const std::optional<LabPageBuilder> builder = open ? LabPageRegistrar::resolve(pageId) : std::nullopt;
    // The page stays while its view identity holds.
    const auto& current = state_->history().current();
    const QVariantMap args = current && current->args ? *current->args : QVariantMap();
    // The prefix makes the outcome of the access check part of the key. If the user loses access
    // to the page on show, "page:" turns into "denied:" and the page is replaced, although its id,
    // arguments and entity are unchanged. Another entity id also gives a new key; with none, the
    // key ends in the colon.
    const QString key = (!open     ? QStringLiteral("denied:")
                         : builder ? QStringLiteral("page:")
                                   : QStringLiteral("placeholder:")) +
                        labPageViewIdentity(pageId, args) + QLatin1Char(':') + state_->activeEntityId().value_or(QString());
    QWidget* content = frame_->content();
    page_.show(content, key, [&] {
        QWidget* made = !open     ? accessDeniedFace()
                        : builder ? (*builder)(content, *state_)
                                  : labPlaceholderPage(pageId, QStringLiteral("labPagePlaceholder"));
        // A builder may return null; the placeholder then takes its place, so there is always a
        // widget to show.
        if (!made) made = labPlaceholderPage(pageId, QStringLiteral("labPagePlaceholder"));
        made->setProperty("labPageKey", key);
        return made;
    });
}

void LaboratoryShell::openDrawer() {
    if (frame_) frame_->openDrawer();
}

void LaboratoryShell::closeDrawer() {
    if (frame_) frame_->closeDrawer();
}

void LaboratoryShell::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    buildFrame();
}

// Leaving is handed to the state, which holds the check for unsaved work set in the constructor.
// An onReturnHome from the owner replaces the built-in way home; the two never both run.
void LaboratoryShell::backToLauncher() {
    closeDrawer();
    state_->leaveThen([this] {
        if (params_.onReturnHome) {
            params_.onReturnHome();
            return;
        }
        returnToQuillonHome();
    });
}

}  // namespace nuvra::lab
