/*
 * Builds a navigation rail from self-painted tab rows under an optional block and a divider. The
 * sidebar creates its rows once, in its constructor, but places them in the column only in
 * setState, so that call must follow construction and any change of the top block. Each setState
 * rebuilds the column and passes every row its active and expanded flags. A click travels back the
 * other way: the row emits its index, the sidebar forwards it as tabChosen, and the highlight
 * moves only when the owner calls setState again.
 */
#include "modules/education/attendance/presentation/student/student_sidebar.h"

#include "modules/education/attendance/presentation/education_text.h"
#include "modules/education/attendance/presentation/student/student_shell_layout.h"
#include "modules/education/attendance/presentation/student/student_widgets.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icons.h"
#include "platform/workspace_frame/workspace_rail.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace nuvra::attendance {

SidebarTabRow::SidebarTabRow(int index, StudentTab tab, QWidget* parent)
    : QWidget(parent), index_(index), tab_(std::move(tab)), fade_(new QVariantAnimation(this)) {
    setObjectName(QStringLiteral("sidebar_tab_%1").arg(index));
    setFixedHeight(44);
    setCursor(Qt::PointingHandCursor);
    fade_->setDuration(200);
    // Each animation step stores the fill strength that paintEvent reads, so a fade is just a
    // series of repaints with a changing highlight_.
    connect(fade_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        highlight_ = value.toDouble();
        update();
    });
}

// The label is looked up from its key on each call, and the tooltip carries it even when the row
// is collapsed and draws only the icon. The fade starts only when the active flag really changes,
// so repeating the same state leaves a running fade alone.
void SidebarTabRow::setState(bool active, bool expanded) {
    expanded_ = expanded;
    const QString label = EducationText::et(tab_.labelKey);
    setToolTip(label);
    setAccessibleName(label);
    if (active != active_) {
        active_ = active;
        const double target = active ? 1.0 : 0.0;
        fade_->stop();
        // A hidden row jumps straight to its final highlight, so a state set before the sidebar is
        // shown does not animate.
        if (design::controlThemeFor(this).reduceAnimations || !isVisible()) {
            highlight_ = target;
        } else {
            // Starting from the current highlight keeps a reversal smooth: a row deactivated when
            // it has reached 0.6 fades from 0.6 to 0 instead of jumping to 1 first.
            fade_->setStartValue(highlight_);
            fade_->setEndValue(target);
            fade_->start();
        }
    }
    update();
}

void SidebarTabRow::paintEvent(QPaintEvent*) {
    const design::ControlTheme theme = design::controlThemeFor(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(8, 2, -8, -2);
    if (highlight_ > 0) {
        QColor fill = theme.sidebarSelectedBackground.value_or(theme.sidebarHoverBackground);
        // The theme colour's own transparency is scaled, not replaced: an alpha of 0.5 at
        // highlight 0.5 is painted at 0.25.
        fill.setAlphaF(fill.alphaF() * highlight_);
        QPainterPath path;
        path.addRoundedRect(box, theme.radius.md, theme.radius.md);
        painter.fillPath(path, fill);
    }
    const StudentTab& tab = tab_;
    // The foreground colour follows active_ and switches at once, while the fill behind it follows
    // highlight_ and fades.
    const QColor colour = active_ ? theme.sidebarSelectedIcon : theme.sidebarForeground;
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const int iconSize = 20;
    QRectF icon(0, box.center().y() - iconSize / 2.0, iconSize, iconSize);
    if (!expanded_) {
        icon.moveLeft(box.center().x() - iconSize / 2.0);
        design::paintIcon(painter, icon, tab.sidebarIcon, colour);
        return;
    }
    // In a row 240 wide the box runs from 8 to 232. Left to right, the icon covers 20 to 40 and
    // the text 52 to 220; right to left, the icon covers 200 to 220 and the text 20 to 188. Both
    // leave 168 pixels for the label.
    icon.moveLeft(rtl ? box.right() - 12 - iconSize : box.left() + 12);
    design::paintIcon(painter, icon, tab.sidebarIcon, colour);
    QFont font = this->font();
    font.setWeight(active_ ? QFont::Bold : QFont::Medium);
    painter.setFont(font);
    painter.setPen(active_ ? theme.sidebarSelectedIcon : theme.sidebarForeground);
    const QRectF text = rtl ? QRectF(box.left() + 12, box.top(), icon.left() - 12 - box.left() - 12, box.height())
                            : QRectF(icon.right() + 12, box.top(), box.right() - 12 - icon.right() - 12, box.height());
    // Elision measures with the same font that is painted, because the bold label of an active tab
    // is wider than the medium one.
    painter.drawText(text, int(Qt::AlignVCenter | (rtl ? Qt::AlignRight : Qt::AlignLeft)),
                     QFontMetrics(font).elidedText(EducationText::et(tab.labelKey), Qt::ElideRight, int(text.width())));
}

void SidebarTabRow::mouseReleaseEvent(QMouseEvent* event) {
    // A press that is dragged off the row before release chooses nothing.
    if (rect().contains(event->position().toPoint())) emit chosen(index_);
}

StudentSidebar::StudentSidebar(bool forDrawer, QWidget* parent)
    : StudentSidebar(forDrawer, QList<StudentTab>(studentTabs().begin(), studentTabs().end()), kSidebarExpandedWidth, parent) {}

// A row's index is its position in `tabs`; tabChosen, tabRow and the activeTab of setState all use
// that number.
StudentSidebar::StudentSidebar(bool forDrawer, QList<StudentTab> tabs, int expandedWidth, QWidget* parent)
    : QWidget(parent), forDrawer_(forDrawer), expandedWidth_(expandedWidth) {
    setObjectName(forDrawer ? QStringLiteral("student_drawer_sidebar") : QStringLiteral("student_sidebar"));
    column_ = design::paddedColumn(this, QMargins(0, 8, 0, 8), 4);
    for (int index = 0; index < int(tabs.size()); ++index) {
        auto* row = new SidebarTabRow(index, tabs[index], this);
        connect(row, &SidebarTabRow::chosen, this, &StudentSidebar::tabChosen);
        rows_ << row;
    }
}

void StudentSidebar::setState(const std::optional<StudentProfileInfo>& profile, int activeTab, bool expanded) {
    // A drawer stays expanded whatever the caller passes.
    expanded_ = forDrawer_ || expanded;
    setFixedWidth(expanded_ ? expandedWidth_ : kSidebarCollapsedWidth);
    const design::ControlTheme theme = design::controlThemeFor(this);
    // Deleting a layout item does not delete its widget, so the old profile and divider are
    // released separately. The rows and the current top block are kept because they are added
    // again below.
    while (QLayoutItem* item = column_->takeAt(0)) {
        if (QWidget* widget = item->widget();
            widget && widget != topBlock_ && !rows_.contains(qobject_cast<SidebarTabRow*>(widget)))
            widget->deleteLater();
        delete item;
    }
    profile_ = nullptr;
    if (profile && expanded_) {
        profile_ = new QWidget(this);
        profile_->setObjectName(QStringLiteral("sidebar_profile"));
        QColor tint = theme.sidebarSelectedBackground.value_or(theme.sidebarHoverBackground);
        // The id selector keeps the background off the labels inside the block, and HexArgb
        // preserves the tint's transparency.
        profile_->setStyleSheet(
            QStringLiteral("#sidebar_profile { background: %1; border-radius: 8px; }").arg(tint.name(QColor::HexArgb)));
        auto* lines = new QVBoxLayout(profile_);
        auto elided = [&](const QString& text, bool bold, const QColor& colour) {
            QLabel* label = plainLabel(text, colour, bold);
            // plainLabel wraps by words; each profile line must stay on one row to be elided.
            label->setWordWrap(false);
            label->setMaximumWidth(kSidebarExpandedWidth - 40);
            label->setText(label->fontMetrics().elidedText(text, Qt::ElideRight, kSidebarExpandedWidth - 40));
            lines->addWidget(label);
        };
        elided(profile->fullName, true, theme.sidebarForeground);
        elided(profile->studentNumber, false, theme.sidebarMutedForeground);
        // Without a facility name the whole line is left out, including the organization name.
        if (!profile->facilityName.isEmpty()) {
            elided(profile->facilityName + QStringLiteral(" · ") + profile->organizationName, false,
                   theme.sidebarMutedForeground);
        }
        column_->addWidget(profile_);
        column_->setContentsMargins(8, 8, 8, 8);
    } else if (topBlock_) {
        column_->addWidget(topBlock_);
        column_->setContentsMargins(8, 8, 8, 8);
    } else {
        column_->setContentsMargins(0, 8, 0, 8);
    }
    auto* divider = new QWidget(this);
    divider->setFixedHeight(1);
    divider->setStyleSheet(QStringLiteral("background: %1;").arg(theme.sidebarDivider.name(QColor::HexArgb)));
    column_->addWidget(divider);
    for (SidebarTabRow* row : rows_) {
        // An activeTab outside the list yields a null pointer from value(), so no row is marked
        // active.
        row->setState(row == rows_.value(activeTab), expanded_);
        column_->addWidget(row);
    }
    column_->addStretch();
    update();
}

// Takes ownership of `block` and schedules the previous one for deletion; null just removes it.
// The new block enters the column at the next setState, and only if no profile is shown then.
void StudentSidebar::setTopBlock(QWidget* block) {
    if (topBlock_ == block) return;
    if (topBlock_) topBlock_->deleteLater();
    topBlock_ = block;
    if (topBlock_) topBlock_->setParent(this);
}

void StudentSidebar::paintEvent(QPaintEvent*) { paintWorkspaceRail(*this); }

}  // namespace nuvra::attendance
