#pragma once

#include "modules/education/attendance/domain/student_records.h"

#include <QWidget>

#include <optional>

class QVariantAnimation;
class QVBoxLayout;

namespace nuvra::attendance {

// One tab of the sidebar: its icon, its label when expanded, and a highlight
// that fades in and out (at once when animations are reduced).
class SidebarTabRow : public QWidget {
    Q_OBJECT
public:
    SidebarTabRow(int index, QWidget* parent = nullptr);
    void setState(bool active, bool expanded);
    bool isActive() const { return active_; }
    double highlight() const { return highlight_; }
    QSize sizeHint() const override { return {72, 44}; }

signals:
    void chosen(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int index_;
    bool active_ = false;
    bool expanded_ = true;
    double highlight_ = 0;
    QVariantAnimation* fade_;
};

// The shell's navigation: the student's profile when known and expanded,
// then the tabs.
class StudentSidebar : public QWidget {
    Q_OBJECT
public:
    explicit StudentSidebar(bool forDrawer, QWidget* parent = nullptr);
    void setState(const std::optional<StudentProfileInfo>& profile, int activeTab, bool expanded);
    bool isExpanded() const { return expanded_; }
    QWidget* profileBlock() const { return profile_; }
    SidebarTabRow* tabRow(int index) const { return rows_.value(index); }

signals:
    void tabChosen(int index);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool forDrawer_;
    bool expanded_ = true;
    QVBoxLayout* column_;
    QWidget* profile_ = nullptr;
    QList<SidebarTabRow*> rows_;
};

}  // namespace nuvra::attendance
