#include "modules/laboratory/presentation/shell/frame/laboratory_shell.h"

#include "modules/enterprise_admin/shell/document_studio_bridge.h"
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
#include "platform/navigation/immersive_mode.h"
#include "platform/routing/service/quillon_home.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace nuvra::lab {

namespace {

// Covers the page under an open drawer; a click closes the drawer.
class Scrim final : public QWidget {
public:
    Scrim(std::function<void()> onTap, QWidget* parent) : QWidget(parent), onTap_(std::move(onTap)) {
        setObjectName(QStringLiteral("labDrawerScrim"));
        setAttribute(Qt::WA_StyledBackground);
        setStyleSheet(QStringLiteral("background: rgba(0,0,0,96);"));
    }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        event->accept();
        if (onTap_) onTap_();
    }

private:
    std::function<void()> onTap_;
};

QWidget* surfacePanel(const char* name) {
    auto* panel = new QWidget;
    panel->setObjectName(QString::fromLatin1(name));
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
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    connect(state_, &LabShellState::changed, this, &LaboratoryShell::placeContent);
    connect(&ImmersiveMode::instance(), &ImmersiveMode::immersiveChanged, this, &LaboratoryShell::buildFrame);
    buildFrame();
}

LaboratoryShell::~LaboratoryShell() {
    if (drawerOpen_) DocumentStudioBridge::setGlobalOverlayActive(false);
}

void LaboratoryShell::buildFrame() {
    const bool immersive = ImmersiveMode::instance().isImmersive();
    if (frame_) {
        if (laidOutCompact_ == isCompact() && laidOutImmersive_ == immersive) return;
        layout()->removeWidget(frame_);
        if (page_) page_->setParent(nullptr);
        frame_->hide();
        frame_->deleteLater();
    }
    setDrawerOpen(false);
    laidOutCompact_ = isCompact();
    laidOutImmersive_ = immersive;
    sidebar_ = nullptr;
    topBar_ = nullptr;
    scrim_ = nullptr;
    frame_ = new QWidget;
    frame_->setObjectName(QStringLiteral("labShellFrame"));
    auto* row = new QHBoxLayout(frame_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    content_ = new QWidget;
    content_->setObjectName(QStringLiteral("labShellContent"));
    auto* contentLayout = new QVBoxLayout(content_);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    if (!immersive) {
        LabSidebarParams side;
        side.inDrawer = laidOutCompact_;
        side.onBackToLauncher = [this] { backToLauncher(); };
        side.homeLabel = [] { return labText("btnBackToLauncher"); };
        if (laidOutCompact_) side.onItemActivated = [this] { closeDrawer(); };
        sidebar_ = new LabSidebar(*state_, std::move(side), frame_);
        LabTopBarParams bar;
        bar.showMenuButton = laidOutCompact_;
        bar.onOpenMenu = [this] { openDrawer(); };
        bar.onLogout = params_.onLogout;
        topBar_ = new LabTopBar(*state_, std::move(bar));
        column->addWidget(topBar_);
        if (laidOutCompact_) {
            scrim_ = new Scrim([this] { closeDrawer(); }, frame_);
            scrim_->hide();
            sidebar_->hide();
        } else {
            row->addWidget(sidebar_);
        }
    }
    column->addWidget(content_, 1);
    row->addLayout(column, 1);
    layout()->addWidget(frame_);
    if (page_) contentLayout->addWidget(page_);
    placeContent();
    layoutDrawer();
}

void LaboratoryShell::placeContent() {
    if (!content_) return;
    const QString pageId = state_->activePageId();
    const bool open = labPageIsOpen(*state_, pageId);
    const std::optional<LabPageBuilder> builder = open ? LabPageRegistrar::resolve(pageId) : std::nullopt;
    // The page stays while its view identity holds.
    const auto& current = state_->history().current();
    const QVariantMap args = current && current->args ? *current->args : QVariantMap();
    const QString key = (!open     ? QStringLiteral("denied:")
                         : builder ? QStringLiteral("page:")
                                   : QStringLiteral("placeholder:")) +
                        labPageViewIdentity(pageId, args) + QLatin1Char(':') + state_->activeEntityId().value_or(QString());
    if (page_ && key == pageKey_) return;
    if (page_) {
        page_->hide();
        page_->deleteLater();
    }
    pageKey_ = key;
    QWidget* made = !open     ? accessDeniedFace()
                    : builder ? (*builder)(content_, *state_)
                              : labPlaceholderPage(pageId, QStringLiteral("labPagePlaceholder"));
    if (!made) made = labPlaceholderPage(pageId, QStringLiteral("labPagePlaceholder"));
    made->setProperty("labPageKey", key);
    page_ = made;
    content_->layout()->addWidget(made);
}

void LaboratoryShell::layoutDrawer() {
    if (!laidOutCompact_ || !sidebar_ || !frame_) return;
    const int width = LabSidebar::kExpandedWidth;
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    scrim_->setGeometry(frame_->rect());
    scrim_->setVisible(drawerOpen_);
    sidebar_->setGeometry(rtl ? frame_->width() - width : 0, 0, width, frame_->height());
    sidebar_->setVisible(drawerOpen_);
    if (drawerOpen_) {
        scrim_->raise();
        sidebar_->raise();
    }
}

void LaboratoryShell::setDrawerOpen(bool open) {
    if (drawerOpen_ == open) return;
    drawerOpen_ = open;
    DocumentStudioBridge::setGlobalOverlayActive(open);
    layoutDrawer();
}

void LaboratoryShell::openDrawer() {
    if (laidOutCompact_ && sidebar_) setDrawerOpen(true);
}

void LaboratoryShell::closeDrawer() { setDrawerOpen(false); }

void LaboratoryShell::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    buildFrame();
    layoutDrawer();
}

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
