#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

namespace nuvra {
class NotificationBellButton;
}

namespace nuvra::design {
class NuvraUniversalTopBar;
}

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
class LabTopBar final : public QWidget {
    Q_OBJECT
public:
    LabTopBar(LabShellState& state, LabTopBarParams params, QWidget* parent = nullptr);
    design::NuvraUniversalTopBar* bar() const { return bar_; }
    // Holds the notification bell, the same one across rebuilds so its
    // polling goes on; its "View all" opens "platform.notifications" here.
    QWidget* bellSlot() const { return bellSlot_; }
    NotificationBellButton* bell() const { return bell_; }
    // What the user menu's logout runs.
    void logout();

protected:
    void changeEvent(QEvent* event) override;

private:
    void rebuild();
    void openProfile();

    LabShellState& state_;
    LabTopBarParams params_;
    design::NuvraUniversalTopBar* bar_ = nullptr;
    QPointer<QWidget> bellSlot_;
    NotificationBellButton* bell_ = nullptr;
};

}  // namespace nuvra::lab
