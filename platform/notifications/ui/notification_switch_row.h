#pragma once

#include "platform/design_system/design_forward.h"

#include <QString>
#include <QWidget>

class QLabel;

namespace nuvra {

class NotificationChip;

// One on/off choice of the notification settings: an icon, a title with an
// optional chip, an optional subtitle and a switch. The switch shows what it
// is given; a click only asks for the other position.
class NotificationSwitchRow : public QWidget {
    Q_OBJECT
public:
    struct Row {
        QString icon{};  // empty: none
        QString title{};
        QString chip{};      // empty: none
        QString subtitle{};  // empty: none
        bool on = false;
        bool operable = false;
        bool dense = false;  // an event's row under its channel
    };

    explicit NotificationSwitchRow(QWidget* parent = nullptr);

    void setRow(Row row);
    const Row& row() const { return row_; }

    design::NuvraSwitch* toggle() const { return switch_; }
    design::IconView* icon() const { return icon_; }
    QLabel* titleLabel() const { return title_; }
    QLabel* subtitleLabel() const { return subtitle_; }
    NotificationChip* chip() const { return chip_; }

signals:
    void toggleRequested(bool on);

private:
    void restyle();

    Row row_;
    design::IconView* icon_;
    QLabel* title_;
    NotificationChip* chip_;
    QLabel* subtitle_;
    design::NuvraSwitch* switch_;
};

}  // namespace nuvra
