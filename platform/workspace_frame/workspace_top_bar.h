#pragma once

#include "platform/design_system/components/navigation/nuvra_universal_top_bar.h"
#include "platform/notifications/ui/notification_bell_button.h"

#include <QPointer>
#include <QWidget>

namespace nuvra {

// A workspace's top bar: the universal bar with the notification bell in a
// slot of its own, the same bell across rebuilds so its polling goes on;
// built again on a language or direction change.
class WorkspaceTopBar : public QWidget {
    Q_OBJECT
public:
    design::NuvraUniversalTopBar* bar() const { return bar_; }
    QWidget* bellSlot() const { return bellSlot_; }
    NotificationBellButton* bell() const { return bell_; }

protected:
    WorkspaceTopBar(const QString& bellSlotName, NotificationBellButtonParams bell, QWidget* parent);

    // Builds the bar's parameters for the current state and language and applies them.
    virtual void rebuild() = 0;
    // Shows `params` with the bell slot as the last action.
    void apply(design::NuvraUniversalTopBarParams params);

    void changeEvent(QEvent* event) override;

private:
    design::NuvraUniversalTopBar* bar_ = nullptr;
    QPointer<QWidget> bellSlot_;
    NotificationBellButton* bell_ = nullptr;
};

}  // namespace nuvra
