/*
 * Implements the top bar and the sidebar's home row, both of which take colours and spacing from
 * the theme in restyle. The bar creates its fixed buttons once; setParams then swaps the caller's
 * own widgets, stores the parameters and calls restyle, where the buttons get their tooltips,
 * callbacks and visibility. The bar's paintEvent uses only the colours cached there. The home row
 * works the same way around its expanded flag.
 */
#include "platform/design_system/components/navigation/nuvra_universal_top_bar.h"

#include "platform/design_system/components/buttons/glyph_button.h"
#include "platform/design_system/support/component_tokens.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/direction.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/label_style.h"
#include "platform/design_system/support/restyle_hook.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace nuvra::design {

// Only an absent tooltip falls back to the built-in text; a given empty string is kept as it is.
TopBarTooltips topBarTooltips(const NuvraUniversalTopBarParams& p, Qt::LayoutDirection d) {
    return {p.sidebarTooltip.value_or(builtInText(d, QStringLiteral("القائمة الرئيسية"), QStringLiteral("Sidebar"))),
            p.backTooltip.value_or(builtInText(d, QStringLiteral("رجوع"), QStringLiteral("Back"))),
            p.refreshTooltip.value_or(builtInText(d, QStringLiteral("تحديث"), QStringLiteral("Refresh")))};
}

NuvraUniversalTopBar::NuvraUniversalTopBar(NuvraUniversalTopBarParams params, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("nuvra_universal_top_bar"));
    setFixedHeight(kHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    row_ = new QHBoxLayout(this);
    row_->setSpacing(0);
    toggle_ = new GlyphButton;
    toggle_->setObjectName(QStringLiteral("nuvra_top_bar_sidebar_toggle"));
    back_ = new GlyphButton;
    back_->setObjectName(QStringLiteral("nuvra_top_bar_back"));
    divider_ = new QWidget;
    divider_->setFixedSize(1, 20);
    // A plain child widget paints no background of its own. With this set, the divider is filled
    // with the palette's Window colour, which restyle supplies.
    divider_->setAutoFillBackground(true);
    breadcrumb_ = new NuvraBreadcrumb;
    refresh_ = new GlyphButton;
    refresh_->setObjectName(QStringLiteral("nuvra_top_bar_refresh"));
    // A nested layout holds the caller's actions and user menu, so setParams can empty and refill
    // it without disturbing the fixed buttons.
    actions_ = new QHBoxLayout;
    actions_->setSpacing(4);
    row_->addWidget(toggle_);
    row_->addSpacing(4);
    row_->addWidget(back_);
    row_->addSpacing(4);
    row_->addWidget(divider_);
    row_->addSpacing(4);
    // The stretch of 1 gives the breadcrumb the spare width, which pushes refresh and the actions
    // to the far end.
    row_->addWidget(breadcrumb_, 1);
    row_->addSpacing(4);
    row_->addWidget(refresh_);
    row_->addSpacing(4);
    row_->addLayout(actions_);
    watchRestyle(this, [this] { restyle(); });
    // Comes last because it fills the layouts and ends in restyle, which dereferences the child
    // widgets created above.
    setParams(std::move(params));
}

// The bar is often given new parameters from inside an event Qt is still
// delivering to the old widgets (a language or direction change reaches every
// window, the user menu's popup among them): they go once that has finished.
static void discardLater(QWidget* widget) {
    // Hidden at once, since the widget remains a child of the bar until the deferred deletion runs
    // and would otherwise stay on screen.
    widget->hide();
    widget->deleteLater();
}

void NuvraUniversalTopBar::setParams(NuvraUniversalTopBarParams params) {
    // Widgets given again (a bell that keeps polling) stay; the rest go.
    const auto givenAgain = [&params](QWidget* widget) {
        return widget == params.userMenu ||
               std::find(params.actions.begin(), params.actions.end(), widget) != params.actions.end();
    };
    // Taking an item out of the layout does not remove its widget from the bar, and deleting the
    // item does not delete the widget. The test must run before params is moved from below,
    // because givenAgain reads it.
    while (QLayoutItem* item = actions_->takeAt(0)) {
        if (item->widget() && !givenAgain(item->widget())) discardLater(item->widget());
        delete item;
    }
    if (userMenu_ && userMenu_ != params.userMenu) discardLater(userMenu_);
    params_ = std::move(params);
    for (QWidget* action : params_.actions) actions_->addWidget(action);
    userMenu_ = params_.userMenu;
    // Added after the actions, so the menu sits at the outer end of the bar.
    if (userMenu_) actions_->addWidget(userMenu_);
    breadcrumb_->setItems(params_.breadcrumbs);
    restyle();
}

void NuvraUniversalTopBar::restyle() {
    const ControlTheme theme = controlThemeFor(this);
    const int md = int(theme.spacing.md);
    // The bottom margin of 1 keeps the children off the line that paintEvent draws there.
    row_->setContentsMargins(md, 0, md, 1);
    fill_ = theme.sidebarBackground;
    line_ = theme.sidebarDivider;
    const TopBarTooltips tips = topBarTooltips(params_, layoutDirection());

    GlyphButton::Params toggle = compactGlyph(QStringLiteral("menu_rounded"), 25, 40, 20, theme.sidebarForeground);
    toggle.tooltip = tips.sidebar;
    toggle.onPressed = params_.onToggleSidebar;
    toggle_->setParams(toggle);
    toggle_->setVisible(params_.showSidebarToggle);

    // The button stays visible in both states. It gets the full foreground colour only when going
    // back is allowed and a callback exists; otherwise it is drawn in the muted colour at 0.38
    // opacity.
    const bool active = params_.canGoBack && params_.onBack;
    GlyphButton::Params back = compactGlyph(glyphIconName(DirectionalGlyph::back, layoutDirection()), 22, 40, 20,
                                            active ? theme.sidebarForeground : withOpacity(theme.sidebarMutedForeground, 0.38));
    back.disabledColor = withOpacity(theme.sidebarMutedForeground, 0.38);
    back.tooltip = tips.back;
    // A callback given while canGoBack is false is not handed on, so the button has nothing to
    // call.
    if (params_.canGoBack) back.onPressed = params_.onBack;
    back_->setParams(back);

    QPalette dividerPalette = divider_->palette();
    dividerPalette.setColor(QPalette::Window, theme.sidebarDivider);
    divider_->setPalette(dividerPalette);

    GlyphButton::Params refresh = compactGlyph(QStringLiteral("refresh_rounded"), 20, 40, 20, theme.sidebarForeground);
    refresh.tooltip = tips.refresh;
    refresh.onPressed = params_.onRefresh;
    refresh_->setParams(refresh);
    refresh_->setVisible(bool(params_.onRefresh));
    update();
}

QSize NuvraUniversalTopBar::sizeHint() const { return QSize(QWidget::sizeHint().width(), kHeight); }

void NuvraUniversalTopBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), fill_);
    // Covers the last pixel row, y = 55 at the fixed height of 56.
    p.fillRect(QRect(0, height() - 1, width(), 1), line_);
}

NuvraSidebarHomeItem::NuvraSidebarHomeItem(bool isExpanded, std::function<void()> onTap, QString label, QWidget* parent)
    : QWidget(parent), expanded_(isExpanded), onTap_(std::move(onTap)), label_(std::move(label)) {
    setObjectName(QStringLiteral("nuvra_sidebar_home"));
    // Makes Qt repaint the row when the pointer enters or leaves, which paintEvent relies on for
    // its hover fill.
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    setToolTip(label_);
    setAccessibleName(label_);
    auto* row = new QHBoxLayout(this);
    auto* icon = new IconView;
    icon_ = icon;
    text_ = makePlainLabel(label_);
    row->addWidget(icon);
    row->addWidget(text_, 1);
    watchRestyle(this, [this] { restyle(); });
    restyle();
}

void NuvraSidebarHomeItem::setExpanded(bool expanded) {
    expanded_ = expanded;
    restyle();
}

// Asks for the explicit hidden flag instead of isVisible, so the answer is right even before the
// window is shown.
bool NuvraSidebarHomeItem::showsLabel() const { return !text_->isHidden(); }

void NuvraSidebarHomeItem::restyle() {
    const ControlTheme theme = controlThemeFor(this);
    const int sm = int(theme.spacing.sm);
    const int xs = int(theme.spacing.xs);
    hover_ = theme.sidebarHoverBackground;
    radius_ = theme.radius.sm;
    // The row is 42 tall plus xs above and below; with xs at 4 that makes 50.
    setFixedHeight(42 + 2 * xs);
    auto* row = static_cast<QHBoxLayout*>(layout());
    const int inner = expanded_ ? int(theme.spacing.md) : xs;
    // sm is the gap outside the hover shape and inner the padding within it. With sm 8 and md 12,
    // an expanded row insets its content by 20 on each side.
    row->setContentsMargins(sm + inner, xs, sm + inner, xs);
    row->setSpacing(sm);
    row->setAlignment(expanded_ ? Qt::AlignLeading | Qt::AlignVCenter : Qt::AlignCenter);
    static_cast<IconView*>(icon_)->setIcon(QStringLiteral("home_outlined"), 20, theme.sidebarForeground);
    auto* label = static_cast<QLabel*>(text_);
    applyLabelStyle(label, themeFont(theme, theme.type.bodyMedium, 600), theme.sidebarForeground);
    label->setVisible(expanded_);
    // The label takes the spare width only while it shows, so the collapsed icon can be centred.
    row->setStretchFactor(label, expanded_ ? 1 : 0);
    update();
}

void NuvraSidebarHomeItem::paintEvent(QPaintEvent*) {
    if (!underMouse()) return;
    const ControlTheme theme = controlThemeFor(this);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(hover_);
    // Inset by the same sm and xs as the outer part of the margins, which leaves a hover shape 42
    // tall.
    const QRectF body = QRectF(rect()).adjusted(theme.spacing.sm, theme.spacing.xs, -theme.spacing.sm, -theme.spacing.xs);
    p.drawRoundedRect(body, radius_, radius_);
}

void NuvraSidebarHomeItem::mouseReleaseEvent(QMouseEvent* event) {
    // Only a left release inside the row counts, so dragging off before letting go cancels the
    // tap. The last check is needed because calling an empty std::function throws.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onTap_) onTap_();
}

}  // namespace nuvra::design
