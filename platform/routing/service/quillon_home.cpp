#include "platform/routing/service/quillon_home.h"

namespace nuvra {

namespace {
std::function<void()>& goHomeCallback() {
    static auto* callback = new std::function<void()>();
    return *callback;
}
}  // namespace

void returnToQuillonHome() {
    // A copy: the callback may replace itself while it runs.
    const std::function<void()> goHome = goHomeCallback();
    if (goHome) goHome();
}

void setGoHomeCallback(std::function<void()> goHome) { goHomeCallback() = std::move(goHome); }

}  // namespace nuvra
