#pragma once

#include "platform/common/json.h"
#include "platform/network/platform_api_client.h"
#include "platform/onboarding/model/invitation_center_controller.h"

#include <QWidget>

#include <optional>
#include <vector>

class QStackedLayout;
class QVBoxLayout;

namespace nuvra {

struct InvitationCenterScreenParams {
    std::optional<Json> platformContext;
    std::optional<PlatformApiClient> apiClient;  // a default client when absent
};

// The pending facility invitations of the signed-in user, to accept or decline.
class InvitationCenterScreen : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxContentWidth = 700;

    explicit InvitationCenterScreen(InvitationCenterScreenParams params, QWidget* parent = nullptr);

    InvitationCenterController& controller() const { return *controller_; }
    const std::vector<PendingInvitation>& invitations() const { return invitations_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    // Builds the whole screen afresh (it holds no input): at start and on a
    // new theme, language or catalogue.
    void build();
    void render();
    QWidget* buildCard(const PendingInvitation& invitation);

    InvitationCenterScreenParams params_;
    InvitationCenterController* controller_;
    std::vector<PendingInvitation> invitations_;
    QWidget* page_ = nullptr;
    QStackedLayout* stack_ = nullptr;
    QWidget* busy_ = nullptr;
    QWidget* content_ = nullptr;
};

}  // namespace nuvra
