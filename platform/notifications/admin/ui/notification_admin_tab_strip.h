#pragma once

#include <QString>
#include <QWidget>

#include <vector>

class QButtonGroup;
class QHBoxLayout;
class QToolButton;

namespace nuvra {

// Tabs as icon-over-label buttons with a painted 3 px indicator under the
// selected one. The selection belongs to the strip, so it outlives reloads.
class NotificationAdminTabStrip : public QWidget {
    Q_OBJECT
public:
    struct Tab {
        QString icon;
        QString label;
    };

    explicit NotificationAdminTabStrip(int count, QWidget* parent = nullptr);

    void setTabs(const std::vector<Tab>& tabs);
    int current() const;
    void select(int index);
    QToolButton* button(int index) const;

signals:
    void currentChanged(int index);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void restyle();

    QButtonGroup* group_;
    QHBoxLayout* row_;
    std::vector<Tab> tabs_;
};

}  // namespace nuvra
