#pragma once

#include <QCoro/QCoroTask>
#include <QVariantMap>
#include <QWidget>

#include <functional>

namespace nuvra {

class EnterpriseShellState;
class NotificationBellButton;
namespace design {
class NuvraUniversalTopBar;
}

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
class EnterpriseAdminTopBar final : public QWidget {
    Q_OBJECT
public:
    EnterpriseAdminTopBar(EnterpriseShellState& state, EnterpriseAdminTopBarParams params, QWidget* parent = nullptr);
    void setParams(EnterpriseAdminTopBarParams params);
    design::NuvraUniversalTopBar* bar() const { return bar_; }
    // Holds the notification bell, the same one across rebuilds so its
    // polling goes on.
    QWidget* bellSlot() const { return bellSlot_; }
    NotificationBellButton* bell() const { return bell_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void rebuild();
    void goBack();
    QCoro::Task<> askThenGoBack();

    EnterpriseShellState& state_;
    EnterpriseAdminTopBarParams params_;
    design::NuvraUniversalTopBar* bar_ = nullptr;
    QWidget* bellSlot_ = nullptr;
    NotificationBellButton* bell_ = nullptr;
    bool askingToLeave_ = false;
};

}  // namespace nuvra
