/*
 * Holds absence alerts as a flat table and draws their status as a badge. A new list is merged
 * into the held one row by row, so an attached view can keep its selection and scroll position,
 * which a model reset would lose. A key made of student, course and section recognises a row from
 * one list to the next. The delegate gets text and badge status through the item roles and needs
 * no access to the list itself.
 */
#include "modules/education/attendance/presentation/department/department_alerts_model.h"

#include "modules/education/attendance/presentation/department/department_governance_rules.h"
#include "modules/education/attendance/presentation/education_text.h"
#include "platform/common/ui/left_to_right_text.h"
#include "platform/design_system/components/cards/nuvra_badge.h"
#include "platform/design_system/support/control_theme.h"

#include <QApplication>
#include <QPainter>

namespace nuvra::attendance {

using edutext::et;

namespace {

// Leaves out the three fields of the key, which are equal whenever two records are compared. A
// newly displayed field has to be added here, or its changes are not repainted.
bool sameShown(const AbsenceAlertItem& a, const AbsenceAlertItem& b) {
    return a.fullName == b.fullName && a.stage == b.stage && a.studyType == b.studyType && a.courseName == b.courseName &&
           a.absentSessions == b.absentSessions && a.totalSessions == b.totalSessions && a.absencePct == b.absencePct &&
           a.alertLevel == b.alertLevel;
}

}  // namespace

QString DepartmentAlertsModel::keyOf(const AbsenceAlertItem& alert) {
    // The control character keeps the parts apart: "1" with "23" and "12" with "3" would otherwise
    // give the same key.
    return alert.studentNumber + u'\x1f' + alert.courseCode + u'\x1f' + alert.sectionCode;
}

int DepartmentAlertsModel::rowOf(const QString& key) const {
    for (int row = 0; row < int(alerts_.size()); ++row) {
        if (keyOf(alerts_[row]) == key) return row;
    }
    return -1;
}

void DepartmentAlertsModel::setAlerts(const QList<AbsenceAlertItem>& alerts) {
    QSet<QString> wanted;
    for (const AbsenceAlertItem& a : alerts) wanted.insert(keyOf(a));
    // Going from the end, a removal does not shift the rows still to be visited.
    for (int row = int(alerts_.size()) - 1; row >= 0; --row) {
        if (wanted.contains(keyOf(alerts_[row]))) continue;
        beginRemoveRows({}, row, row);
        alerts_.removeAt(row);
        endRemoveRows();
    }
    for (int target = 0; target < int(alerts.size()); ++target) {
        // Rows before target are already in final order. Held A, B, C and new C, A, D: B is
        // removed, C moves from 1 to 0, A stays, D is inserted at 2. Keys are taken to be unique
        // within a list.
        const int at = rowOf(keyOf(alerts[target]));
        if (at < 0) {
            beginInsertRows({}, target, target);
            alerts_.insert(target, alerts[target]);
            endInsertRows();
            continue;
        }
        if (at > target) {
            beginMoveRows({}, at, at, {}, target);
            alerts_.move(at, target);
            endMoveRows();
        }
        // Compared before the record is overwritten. The record is stored either way, so fields
        // that are not displayed stay current too.
        const bool changed = !sameShown(alerts_[target], alerts[target]);
        alerts_[target] = alerts[target];
        if (changed) emit dataChanged(index(target, 0), index(target, columnCount_ - 1));
    }
}

int DepartmentAlertsModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(alerts_.size()); }

int DepartmentAlertsModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : columnCount_; }

QVariant DepartmentAlertsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(alerts_.size())) return {};
    const AbsenceAlertItem& a = alerts_[index.row()];
    if (role == Qt::FontRole && index.column() == name) {
        QFont font = QApplication::font();
        font.setWeight(QFont::DemiBold);
        return font;
    }
    // Other columns answer nothing for this role, which is how the delegate tells a badge cell
    // from a plain one.
    if (role == BadgeStatusRole && index.column() == status) return alertBadge(a).status;
    if (role != Qt::DisplayRole) return {};
    switch (index.column()) {
    case number: return a.studentNumber;
    case name: return a.fullName;
    case stage: return alertStageText(a);
    case course: return alertCourseText(a);
    // Figures read left to right in both directions.
    case sessions: return leftToRightEmbedded(alertSessionsText(a));
    case status: return alertBadge(a).text;
    default: return {};
    }
}

QVariant DepartmentAlertsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    // The order has to follow the columns used in data().
    static const char* const keys[] = {"edu_acad_student_number", "edu_acad_student_name", "edu_acad_stage",
                                       "edu_acad_courses",        "edu_col_absence_pct",   "edu_alert_status"};
    return section >= 0 && section < columnCount_ ? et(keys[section]) : QVariant();
}

void AlertBadgeDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const QString badge = index.data(DepartmentAlertsModel::BadgeStatusRole).toString();
    if (badge.isEmpty()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem plain = option;
    initStyleOption(&plain, index);
    // With the text cleared, the style draws only background and selection, and the badge goes on
    // top.
    plain.text.clear();
    QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &plain, painter, option.widget);
    const design::ControlTheme theme = design::controlThemeFor(option.widget);
    const QString text = index.data(Qt::DisplayRole).toString();
    const QSize size = design::badgeSize(theme, text);
    const QRect area = option.rect.adjusted(6, 0, -6, 0);
    // QRect::right() is the last pixel inside, hence the + 1: for an area from 6 to 105 and a
    // badge 40 wide, x is 66.
    const int x = option.direction == Qt::RightToLeft ? area.right() - size.width() + 1 : area.left();
    painter->save();
    design::paintBadge(*painter, QRect(QPoint(x, area.center().y() - size.height() / 2), size), theme, text,
                       design::statusBadgeVariant(badge));
    painter->restore();
}

QSize AlertBadgeDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (!index.data(DepartmentAlertsModel::BadgeStatusRole).toString().isEmpty()) {
        const QSize badge = design::badgeSize(design::controlThemeFor(option.widget), index.data(Qt::DisplayRole).toString());
        // The 12 makes up for the 6 pixels paint() leaves free on each side.
        size.setWidth(std::max(size.width(), badge.width() + 12));
    }
    size.setHeight(std::max(size.height(), 40));
    return size;
}

}  // namespace nuvra::attendance
