#pragma once

#include "platform/workspace_frame/workspace_top_bar.h"

#include <functional>

namespace nuvra::lab {

class LabShellState;

struct LabTopBarParams {
    bool showMenuButton = false;
    std::function<void()> onOpenMenu;
    // Run first when the user logs out.
    std::function<void()> onLogout;
};

// The user name the avatar menu shows: the display name, else the user
// name, else "Lab User".
QString labTopBarUserName();

// Back, the active page's trail, the bell's slot and the avatar menu of a
// laboratory shell; redrawn from the shell state.
class LabTopBar final : public WorkspaceTopBar {
    Q_OBJECT
public:
    // The bell's "View all" opens "platform.notifications" here.
    LabTopBar(LabShellState& state, LabTopBarParams params, QWidget* parent = nullptr);
    // What the user menu's logout runs.
    void logout();

private:
    void rebuild() override;
    void openProfile();

    LabShellState& state_;
    LabTopBarParams params_;
};

}  // namespace nuvra::lab
