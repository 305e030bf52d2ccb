#pragma once

#include "platform/common/json.h"
#include "platform/network/platform_api_client.h"
#include "platform/onboarding/model/facility_switcher_controller.h"

#include <QWidget>

#include <functional>
#include <optional>

class QVBoxLayout;

namespace nuvra {

struct FacilitySwitcherScreenParams {
    std::optional<Json> platformContext;
    std::function<void()> onFacilityActivated;
    std::optional<PlatformApiClient> apiClient;  // a default client when absent
};

// Lets a member of several facilities choose the one to work in.
class FacilitySwitcherScreen : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxContentWidth = 700;

    explicit FacilitySwitcherScreen(FacilitySwitcherScreenParams params, QWidget* parent = nullptr);

    FacilitySwitcherController& controller() const { return *controller_; }
    const std::vector<FacilityMembership>& facilities() const { return facilities_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    // Builds the whole screen afresh (it holds no input): at start and on a
    // new theme, language or catalogue.
    void build();
    void render();

    FacilitySwitcherScreenParams params_;
    FacilitySwitcherController* controller_;
    std::vector<FacilityMembership> facilities_;
    QWidget* page_ = nullptr;
    QVBoxLayout* list_ = nullptr;
};

}  // namespace nuvra
