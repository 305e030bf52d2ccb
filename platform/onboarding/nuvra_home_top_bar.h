#pragma once

#include "platform/design_system/design_forward.h"
#include "platform/network/platform_api_client.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

namespace nuvra {

class NotificationBellButton;

struct NuvraHomeTopBarParams {
    QString displayName;
    std::optional<QString> avatarUrl;
    std::function<void()> onRefresh;
    std::function<void()> onOpenNotifications;
    std::function<void()> onOpenProfile;
    std::function<void()> onLogout;
    // The extra actions of the bar, before the bell the bar adds itself.
    std::vector<QWidget*> actions;
};

// The bar above the home launcher: a disabled back button, the "home"
// breadcrumb, refresh, the actions with the notification bell and the user
// menu.
class NuvraHomeTopBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 56;

    NuvraHomeTopBar(NuvraHomeTopBarParams params, PlatformApiClient apiClient, QWidget* parent = nullptr);

    design::NuvraUniversalTopBar* bar() const { return bar_; }
    design::NuvraUserAvatarMenu* userMenu() const { return userMenu_; }
    // Polls over the bar's client; its "View all" calls onOpenNotifications.
    NotificationBellButton* bell() const { return bell_; }
    const PlatformApiClient& apiClient() const { return apiClient_; }
    // The signed-in person as the newest projection or context names them.
    void setUser(const QString& displayName, const std::optional<QString>& avatarUrl);

    QSize sizeHint() const override;

protected:
    // The bar holds no input: a new language makes its contents again.
    void changeEvent(QEvent* event) override;

private:
    void build();
    design::NuvraUserAvatarMenuParams menuParams();

    NuvraHomeTopBarParams params_;
    PlatformApiClient apiClient_;
    design::NuvraUniversalTopBar* bar_ = nullptr;
    design::NuvraUserAvatarMenu* userMenu_ = nullptr;
    NotificationBellButton* bell_ = nullptr;
};

}  // namespace nuvra
