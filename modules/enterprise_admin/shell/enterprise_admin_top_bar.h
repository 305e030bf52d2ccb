#pragma once

#include "platform/workspace_frame/workspace_top_bar.h"

#include <QCoro/QCoroTask>
#include <QVariantMap>

#include <functional>

namespace nuvra {

class EnterpriseShellState;

struct EnterpriseAdminTopBarParams {
    QString displayName;
    QString roleText;
    QVariantMap sessionInfo;
    bool showMenuButton = false;
    std::function<void()> onOpenDrawer;
    std::function<void()> onLogout;
    std::function<void()> onProfile;
};

// The frame's top bar: menu (narrow), back through the shell history, the
// breadcrumb trail, the bell slot and the user menu.
class EnterpriseAdminTopBar final : public WorkspaceTopBar {
    Q_OBJECT
public:
    EnterpriseAdminTopBar(EnterpriseShellState& state, EnterpriseAdminTopBarParams params, QWidget* parent = nullptr);
    void setParams(EnterpriseAdminTopBarParams params);

private:
    void rebuild() override;
    void goBack();
    QCoro::Task<> askThenGoBack();

    EnterpriseShellState& state_;
    EnterpriseAdminTopBarParams params_;
    bool askingToLeave_ = false;
};

}  // namespace nuvra
