#pragma once

#include "platform/design_system/design_forward.h"
#include "platform/notifications/admin/notification_admin_strings.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <memory>

class QLabel;
class QVBoxLayout;

namespace nuvra {

// The frame of every administration dialog: a title, a column of fields and
// a row of actions. The shell look (card background, large corners) is the
// one of the "new" dialogs; the plain look is the application's dialog.
class NotificationAdminDialog : public QDialog {
    Q_OBJECT
public:
    enum class Look { shell, plain };

    NotificationAdminDialog(QWidget* parent, NotificationAdminText t, const QString& titleKey, Look look, int contentWidth,
                            bool scrollable);

    const NotificationAdminText& t() const { return t_; }

    // A text field of the given lines; `onChanged` runs on every change.
    design::NuvraTextField* addTextField(const QString& objectName, const QString& labelKey, const QString& initial,
                                         int minLines = 1, int maxLines = 1, std::function<void()> onChanged = {});
    // A choice list of wire codes labelled by `labelOf`; the chosen code is kept in *value.
    QWidget* addChoice(const QString& objectName, const QString& labelKey, const QStringList& codes,
                       std::shared_ptr<QString> value, QString (*labelOf)(const QString&, const NotificationAdminText&));
    // A labelled switch whose position is kept in *value.
    design::NuvraSwitch* addSwitch(const QString& objectName, const QString& labelKey, std::shared_ptr<bool> value);
    void addSpacing(int pixels);
    void addWidget(QWidget* widget);

    design::NuvraButton* addClose();
    // Runs `confirm` when pressed, as long as `canConfirm` holds (rechecked by refresh()).
    design::NuvraButton* addConfirm(const QString& labelKey, std::function<void()> confirm,
                                    std::function<bool()> canConfirm = {});
    // Re-reads the confirm button's condition.
    void refresh();
    design::NuvraButton* confirmButton() const { return confirm_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    NotificationAdminText t_;
    Look look_;
    QVBoxLayout* fields_;
    QWidget* content_;
    QWidget* scroll_ = nullptr;
    QWidget* actions_;
    design::NuvraButton* confirm_ = nullptr;
    QString confirmKey_;
    std::function<void()> onConfirm_;
    std::function<bool()> canConfirm_;
};

// Whether the text holds something other than white space.
inline bool notificationAdminFilled(const QString& text) { return !text.trimmed().isEmpty(); }

}  // namespace nuvra
