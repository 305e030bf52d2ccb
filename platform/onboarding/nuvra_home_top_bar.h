#pragma once

#include "platform/network/platform_api_client.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QHBoxLayout;
class QMenu;
class QToolButton;

namespace nuvra {

struct NuvraHomeTopBarParams {
    QString displayName;
    std::optional<QString> avatarUrl;
    std::function<void()> onRefresh;
    std::function<void()> onOpenNotifications;
    std::function<void()> onOpenProfile;
    std::function<void()> onLogout;
};

// The bar above the home launcher: a disabled back button, the "home"
// breadcrumb, refresh, a slot for the notification bell and the user menu.
class NuvraHomeTopBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 56;

    NuvraHomeTopBar(NuvraHomeTopBarParams params, PlatformApiClient apiClient, QWidget* parent = nullptr);

    // Where the notification bell goes (the notifications subsystem fills it).
    QHBoxLayout* actionsSlot() const { return actions_; }
    QMenu* userMenu() const { return menu_; }
    const PlatformApiClient& apiClient() const { return apiClient_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    NuvraHomeTopBarParams params_;
    PlatformApiClient apiClient_;
    QHBoxLayout* actions_;
    QMenu* menu_;
};

}  // namespace nuvra
