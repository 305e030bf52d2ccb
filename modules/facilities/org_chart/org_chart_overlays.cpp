/*
 * Builds three widgets that float over a host widget, a title chip, a zoom toolbar and a hint, and
 * positions them by hand because no layout manages them. The constructor creates and styles them
 * as children of the host, wires each toolbar button to its callback, then calls place(), which
 * writes the texts and computes the geometry. place() reads the host's size and direction at the
 * moment of the call, so it has to run again after either changes. Styling is done once, in the
 * constructor; place() touches only texts, tooltips, geometry and stacking.
 */
#include "modules/facilities/org_chart/org_chart_overlays.h"

#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace nuvra {

namespace {

constexpr int kEdge = 12;

struct ButtonText {
    const char* icon;
    const char* label;
    const char* rtlTooltip;
    const char* tooltip;
};

// The order is shared with the constructor's `actions` array and with button(index): 0 zooms in, 1
// zooms out, 2 resets, 3 fits. Icons and labels are read as Latin-1 and must stay ASCII; the
// tooltips are read as UTF-8.
const ButtonText kButtons[4] = {
    {"add", "Zoom In", "تكبير", "Zoom In"},
    {"remove", "Zoom Out", "تصغير", "Zoom Out"},
    {"restart_alt", "Reset", "إعادة التعيين", "Reset"},
    {"fit_screen", "Fit", "ملاءمة الشاشة", "Fit to Screen"},
};

}  // namespace

// `host` must not be null: its theme, rectangle and direction are read right away. It owns the
// chip, the hint and the toolbar directly.
OrgChartOverlays::OrgChartOverlays(QWidget* host, Zoom zoom) : QObject(host), host_(host) {
    const design::ControlTheme theme = design::controlThemeFor(host);
    const QString panel =
        QStringLiteral("background: %1; color: %2; border: 1px solid %3; border-radius: 10px; padding: 6px 10px;")
            .arg(theme.surface.name(), theme.onSurface.name(), theme.outlineVariant.name());
    title_ = new QLabel(host);
    title_->setObjectName(QStringLiteral("org_chart_title_chip"));
    QFont bold = title_->font();
    bold.setBold(true);
    title_->setFont(bold);
    title_->setStyleSheet(QStringLiteral("QLabel { %1 }").arg(panel));
    hint_ = new QLabel(host);
    hint_->setObjectName(QStringLiteral("org_chart_hint"));
    hint_->setWordWrap(true);
    hint_->setAlignment(Qt::AlignCenter);
    QFont small = hint_->font();
    // A font sized in pixels reports -1 points, so the floor also keeps the size valid: such a
    // font becomes 7 pt.
    small.setPointSizeF(std::max(7.0, small.pointSizeF() - 1));
    hint_->setFont(small);
    hint_->setStyleSheet(QStringLiteral("QLabel { color: %1; background: %2; border-radius: 8px; padding: 2px 8px; }")
                             .arg(theme.onSurfaceVariant.value_or(theme.onSurface).name(), theme.surface.name()));
    toolbar_ = new QWidget(host);
    toolbar_->setObjectName(QStringLiteral("org_chart_zoom_toolbar"));
    toolbar_->setAttribute(Qt::WA_StyledBackground);
    // The id selector keeps the panel's border and padding on the toolbar itself; bare
    // declarations would also apply to the buttons inside it.
    toolbar_->setStyleSheet(QStringLiteral("#org_chart_zoom_toolbar { %1 }").arg(panel));
    auto* row = design::paddedRow(toolbar_, QMargins(4, 4, 4, 4));
    const std::function<void()> actions[4] = {zoom.in, zoom.out, zoom.reset, zoom.fit};
    for (int i = 0; i < 4; ++i) {
        buttons_[i] = buildToolbarButton(QLatin1String(kButtons[i].icon), QLatin1String(kButtons[i].label), actions[i]);
        row->addWidget(buttons_[i]);
    }
    // Has to come last: it writes tooltips through buttons_ and measures the toolbar with its
    // buttons in place.
    place();
}

// Needs toolbar_ to exist already, since the button is created as its child. The label is fixed
// here; place() later changes only the tooltip and the accessible name.
QToolButton* OrgChartOverlays::buildToolbarButton(const QString& icon, const QString& label,
                                                  const std::function<void()>& action) {
    auto* button = new QToolButton(toolbar_);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(true);
    button->setIcon(design::themedIcon(icon, 20, design::controlThemeFor(host_).primary));
    button->setText(label);
    QFont small = button->font();
    small.setPointSizeF(std::max(7.0, small.pointSizeF() - 1.5));
    button->setFont(small);
    // The callback is copied into the connection, which ends with the button. An empty callback
    // leaves a button that does nothing when clicked.
    QObject::connect(button, &QToolButton::clicked, button, [action] {
        if (action) action();
    });
    return button;
}

// Qt keeps a child created on an already visible host hidden until it is shown, so in that case
// this call is also what makes the overlays appear.
void OrgChartOverlays::setVisible(bool visible) {
    for (QWidget* overlay : {static_cast<QWidget*>(title_), static_cast<QWidget*>(hint_), toolbar_}) overlay->setVisible(visible);
}

void OrgChartOverlays::place() {
    const bool rtl = host_->layoutDirection() == Qt::RightToLeft;
    // The full title is set again on each call because the elision below overwrites it; otherwise
    // a chip once cut would stay cut after the host grows.
    title_->setText(rtl ? QStringLiteral("الهيكل التنظيمي التفاعلي (Interactive Organization Chart)")
                        : QStringLiteral("Interactive Organization Chart"));
    hint_->setText(rtl ? QStringLiteral("اسحب وحرك اللوحة لاستكشاف الهيكل التنظيمي، وانقر على أي وحدة لعرض خياراتها")
                       : QStringLiteral("Pan and zoom the canvas to explore the hierarchy, tap any unit for actions"));
    for (int i = 0; i < 4; ++i) {
        buttons_[i]->setToolTip(QString::fromUtf8(rtl ? kButtons[i].rtlTooltip : kButtons[i].tooltip));
        buttons_[i]->setAccessibleName(buttons_[i]->toolTip());
    }
    const QRect area = host_->rect();
    // The chip takes what the width allows and is cut with an ellipsis.
    const int chipWidth = std::min(title_->sizeHint().width(), area.width() - 2 * kEdge);
    title_->setText(title_->fontMetrics().elidedText(title_->text(), Qt::ElideRight, std::max(0, chipWidth - 24)));
    title_->resize(chipWidth, title_->sizeHint().height());
    title_->move(rtl ? area.right() - kEdge - chipWidth : kEdge, kEdge);
    // The sheet pads the hint by 8 on each side, so 24 leaves 8 to spare. A host narrower than the
    // two edges gives a negative width: at 20 wide it is 20 - 24 = -4, which is measured as 1 and
    // set as 0.
    const int hintWidth = std::min(hint_->fontMetrics().horizontalAdvance(hint_->text()) + 24, area.width() - 2 * kEdge);
    const int hintHeight = hint_->heightForWidth(std::max(1, hintWidth));
    hint_->setGeometry(area.center().x() - hintWidth / 2, area.bottom() - kEdge - hintHeight, std::max(0, hintWidth), hintHeight);
    toolbar_->adjustSize();
    // The end side: the left edge right to left, the right edge otherwise.
    const QSize bar = toolbar_->size();
    // Stacked upwards from the hint, so the hint must be placed first. In a host 600 high (bottom
    // 599) a hint 20 high starts at 599 - 12 - 20 = 567, and a toolbar 50 high at 567 - 6 - 50 =
    // 511.
    toolbar_->move(rtl ? kEdge : area.right() - kEdge - bar.width(), hint_->y() - 6 - bar.height());
    // Lifts the overlays above the host's other children; where they overlap one another, the hint
    // ends on top.
    title_->raise();
    toolbar_->raise();
    hint_->raise();
}

}  // namespace nuvra
