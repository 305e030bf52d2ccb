#pragma once

#include "platform/design_system/design_forward.h"

#include <QString>
#include <QWidget>

#include <QStringView>

#include <functional>
#include <initializer_list>

class QHBoxLayout;
class QLabel;
class QVBoxLayout;

namespace nuvra {

// One list row of the administration cards: a leading icon, a title, the
// lines under it and the actions at the end.
class NotificationAdminCardRow : public QWidget {
public:
    NotificationAdminCardRow(QString icon, const QString& title, bool dense = false, QWidget* parent = nullptr);

    QVBoxLayout* subtitle() const { return subtitle_; }
    QHBoxLayout* trailing() const { return trailing_; }
    QLabel* titleLabel() const { return title_; }
    // A plain-text line under the title.
    QLabel* addLine(const QString& text);
    design::NuvraButton* addTextButton(const QString& objectName, const QString& label, std::function<void()> action,
                                       bool enabled);
    design::NuvraIconButton* addGlyphAction(const QString& objectName, const QString& icon, const QString& tooltip,
                                            std::function<void()> action, bool enabled);

private:
    void restyle();

    QString iconName_;
    design::IconView* icon_;
    QLabel* title_;
    QVBoxLayout* subtitle_;
    QHBoxLayout* trailing_;
};

// " • " between the parts.
QString notificationAdminJoined(const QStringList& parts);

// A wire status and the badge tone it shows ("ERROR", "WARNING", ...).
struct NotificationAdminTone {
    QStringView status;
    QStringView tone;
};
// The tone of `status` in `tones`, "INFO" when none names it.
QString notificationAdminTone(const QString& status, std::initializer_list<NotificationAdminTone> tones);

}  // namespace nuvra
