#pragma once

#include "modules/education/attendance/domain/student_records.h"
#include "modules/education/attendance/presentation/student/student_shell_layout.h"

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
    SidebarTabRow(int index, StudentTab tab, QWidget* parent = nullptr);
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
    StudentTab tab_;
    bool active_ = false;
    bool expanded_ = true;
    double highlight_ = 0;
    QVariantAnimation* fade_;
};

// An education shell's navigation: a top block (the student's profile when
// known and expanded, or a shell's own), then the tabs.
class StudentSidebar : public QWidget {
    Q_OBJECT
public:
    explicit StudentSidebar(bool forDrawer, QWidget* parent = nullptr);
    StudentSidebar(bool forDrawer, QList<StudentTab> tabs, int expandedWidth, QWidget* parent = nullptr);
    void setState(const std::optional<StudentProfileInfo>& profile, int activeTab, bool expanded);
    // Shown above the tabs when there is no profile block; the sidebar owns it.
    void setTopBlock(QWidget* block);
    QWidget* topBlock() const { return topBlock_; }
    bool isExpanded() const { return expanded_; }
    QWidget* profileBlock() const { return profile_; }
    SidebarTabRow* tabRow(int index) const { return rows_.value(index); }

signals:
    void tabChosen(int index);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool forDrawer_;
    int expandedWidth_;
    bool expanded_ = true;
    QVBoxLayout* column_;
    QWidget* profile_ = nullptr;
    QWidget* topBlock_ = nullptr;
    QList<SidebarTabRow*> rows_;
};

}  // namespace nuvra::attendance
