/*
 * Builds the small widgets of a shell's frame: a tappable row, an icon label and the buttons of a
 * bottom bar. The bar keeps no state of its own, so a change of tab, text or theme shows only
 * after the caller fills it again.
 */
#include "modules/education/attendance/presentation/student/shell_frame_parts.h"

#include "modules/education/attendance/presentation/education_text.h"
#include "platform/design_system/support/clear_layout.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/icons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>

namespace nuvra::attendance {

TapRow::TapRow(std::function<void()> onTap) : onTap_(std::move(onTap)) { setCursor(Qt::PointingHandCursor); }

void TapRow::mouseReleaseEvent(QMouseEvent* event) {
    // The tap counts on release and only inside the row, so dragging off before letting go cancels
    // it. onTap_ must hold a function, as calling an empty one throws.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) onTap_();
}

QLabel* shellIconLabel(const QString& name, const QColor& colour) {
    auto* label = new QLabel;
    label->setPixmap(design::themedIcon(name, 18, colour).pixmap(18, 18));
    return label;
}

void fillBottomBar(QWidget* bar, const QList<StudentTab>& tabs, int activeIndex, const std::function<void(int)>& choose) {
    // The cast is unchecked, so the bar must already have a QHBoxLayout.
    auto* row = static_cast<QHBoxLayout*>(bar->layout());
    // A choice may lead to a refill while the clicked button is still delivering its signal, hence
    // the deferred deletion.
    design::clearLayout(row, design::TakenWidgets::deletedLater);
    const design::ControlTheme theme = design::controlThemeFor(bar);
    // The selector uses the bar's object name, which must be set beforehand; it keeps the border
    // off the buttons inside.
    bar->setStyleSheet(
        QStringLiteral("#%1 { background: %2; border-top: 1px solid %3; }")
            .arg(bar->objectName(), theme.sidebarBackground.name(QColor::HexArgb), theme.sidebarDivider.name(QColor::HexArgb)));
    for (int index = 0; index < int(tabs.size()); ++index) {
        const StudentTab& tab = tabs[index];
        const bool selected = index == activeIndex;
        const QColor colour = selected ? theme.primary : theme.sidebarMutedForeground;
        auto* button = new QToolButton(bar);
        button->setObjectName(QStringLiteral("bottom_tab_%1").arg(index));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setAutoRaise(true);
        button->setCheckable(true);
        button->setChecked(selected);
        button->setText(EducationText::et(tab.labelKey));
        button->setIcon(design::themedIcon(tab.barIcon, 24, colour));
        button->setIconSize(QSize(24, 24));
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        button->setStyleSheet(
            QStringLiteral("QToolButton { color: %1; border: none; padding: 6px; }").arg(colour.name(QColor::HexArgb)));
        // clicked does not fire for setChecked, so filling the bar never calls choose.
        QObject::connect(button, &QToolButton::clicked, bar, [choose, index] { choose(index); });
        row->addWidget(button);
    }
}

}  // namespace nuvra::attendance
