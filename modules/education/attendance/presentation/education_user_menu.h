#pragma once

#include "platform/design_system/design_forward.h"
#include "platform/identity/runtime_context.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

namespace nuvra::attendance {

// Page id of the person's own profile settings, when the person module registered it.
inline constexpr char16_t kProfileSettingsPageId[] = u"person.profile.settings";
// Where the profile entry goes while that page is not registered.
inline constexpr char16_t kProfileRoute[] = u"/user/profile";

// What the menu shows of a context.
struct EducationMenuIdentity {
    QString name;
    std::optional<QString> role;
    std::optional<QString> avatarUrl;

    bool operator==(const EducationMenuIdentity&) const = default;
};

// Display name, else username, else the built-in "User" of the direction;
// a blank role or avatar address is left out.
EducationMenuIdentity educationMenuIdentity(const std::optional<RuntimeContext>& context, Qt::LayoutDirection direction);

// The user's avatar menu in the top bar of the education shells. Follows the
// identity runtime's current context; holds no state of its own.
class EducationUserMenu : public QWidget {
    Q_OBJECT
public:
    // Without `onLogout` the menu ends the session through the routing service.
    explicit EducationUserMenu(std::function<void()> onLogout = {}, QWidget* parent = nullptr);

    design::NuvraUserAvatarMenu* avatarMenu() const { return avatar_; }

    // What the menu's profile and logout entries do.
    void openProfile();
    void logout();

protected:
    void changeEvent(QEvent* event) override;

private:
    void redraw();

    std::function<void()> onLogout_;
    design::NuvraUserAvatarMenu* avatar_ = nullptr;
};

}  // namespace nuvra::attendance
