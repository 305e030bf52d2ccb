#pragma once

#include <QString>
#include <QWidget>

#include <optional>

namespace nuvra::design {

// Shows its child only while the signed-in person's UI access policy
// allows it, following every change of the runtime context. The action
// form asks for an action on a screen, the screen form for the screen.
class AccessControlledAction : public QWidget {
    Q_OBJECT
public:
    // Action form.
    AccessControlledAction(QString screenCode, QString actionCode, QWidget* child, QWidget* parent = nullptr);
    // Screen form.
    static AccessControlledAction* forScreen(QString screenCode, QWidget* child, QWidget* parent = nullptr);

    bool isAllowed() const { return allowed_; }
    QWidget* child() const { return child_; }

    // The decision for the current context.
    static bool decide(const QString& screenCode, const std::optional<QString>& actionCode);

private:
    void setUp();
    void refresh();

    QString screenCode_;
    std::optional<QString> actionCode_;
    QWidget* child_;
    bool allowed_ = false;
};

}  // namespace nuvra::design
