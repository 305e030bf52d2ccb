/*
 * Works out how a badge looks, maps status codes to variants and draws the result. The widget and
 * the free functions for delegates share sizeFor and drawBadge, so both measure and paint alike.
 * The widget caches its style, font and padding in restyle(), which runs at construction, on
 * setBadge and from the restyle watcher; sizeHint and paintEvent read only that cache. The status
 * badge adds nothing but the step from code to label and variant.
 */
#include "platform/design_system/components/cards/nuvra_badge.h"

#include "platform/design_system/support/component_tokens.h"
#include "platform/design_system/support/restyle_hook.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>

namespace nuvra::design {

BadgeStyle badgeStyle(const ControlTheme& theme, NuvraBadgeVariant variant) {
    QColor base;
    switch (variant) {
    case NuvraBadgeVariant::success: base = theme.success; break;
    case NuvraBadgeVariant::warning: base = theme.warning; break;
    case NuvraBadgeVariant::error: base = theme.danger; break;
    case NuvraBadgeVariant::info: base = theme.info; break;
    }
    BadgeStyle style;
    // The fill is derived from the variant's colour and not from the text, so a theme with only a
    // foreground token still tints each variant differently.
    style.fill = componentColor(theme, "badge", "background").value_or(withAlpha(base, 30));
    style.text = componentColor(theme, "badge", "foreground").value_or(base);
    // Derived from the resolved text colour, so a foreground token recolours the outline as well.
    style.outline = withAlpha(style.text, 80);
    style.radius = componentNumber(theme, "badge", "radius").value_or(theme.radius.circular);
    return style;
}

NuvraBadgeVariant statusBadgeVariant(const QString& status) {
    const QString code = status.toUpper();
    // Entries must be upper case, because they are compared with the upper-cased code.
    static const QStringList success{"ACCEPTED", "ACTIVE", "HEALTHY", "SUCCESS", "PUBLISHED"};
    static const QStringList warning{"PENDING", "EXPIRING_SOON", "WARNING", "DRAFT"};
    static const QStringList error{"REVOKED", "DECLINED", "DANGER", "ERROR"};
    if (success.contains(code)) return NuvraBadgeVariant::success;
    if (warning.contains(code)) return NuvraBadgeVariant::warning;
    if (error.contains(code)) return NuvraBadgeVariant::error;
    return NuvraBadgeVariant::info;
}

// A label that is present but empty still counts, and gives a badge without text.
QString statusBadgeText(const QString& status, const std::optional<QString>& label) { return label ? *label : status.toUpper(); }

namespace {

QFont badgeFont(const ControlTheme& theme) { return themeFont(theme, theme.type.labelSmall, 600); }

QSize sizeFor(const QFont& font, const QString& label, double padH) {
    const QFontMetrics fm(font);
    // The extra 2 in width covers the pixel that drawBadge loses to its inset, so text at this
    // size is not elided. With an advance of 40 and padH 8 the width is 58, the box 57, and the
    // text gets 41.
    return QSize(int(std::ceil(fm.horizontalAdvance(label) + 2 * padH)) + 2, fm.height() + 4 + 2);
}

void drawBadge(QPainter& p, const QRect& rect, const BadgeStyle& style, const QFont& font, const QString& label, double padH) {
    // The painter may belong to a delegate that goes on drawing, so its state is put back at the
    // end.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset keeps the whole 1-pixel outline inside the rect and on pixel centres.
    const QRectF box = QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5);
    // The cap turns a large radius into a pill: 999 on a box 19 high becomes 9.5.
    const double r = std::min(style.radius, box.height() / 2);
    p.setPen(QPen(style.outline, 1));
    p.setBrush(style.fill);
    p.drawRoundedRect(box, r, r);
    p.setFont(font);
    p.setPen(style.text);
    p.drawText(box, Qt::AlignCenter, QFontMetrics(font).elidedText(label, Qt::ElideRight, int(box.width() - 2 * padH)));
    p.restore();
}

}  // namespace

QSize badgeSize(const ControlTheme& theme, const QString& label) { return sizeFor(badgeFont(theme), label, theme.spacing.sm); }

void paintBadge(QPainter& painter, const QRect& rect, const ControlTheme& theme, const QString& label,
                NuvraBadgeVariant variant) {
    drawBadge(painter, rect, badgeStyle(theme, variant), badgeFont(theme), label, theme.spacing.sm);
}

NuvraBadge::NuvraBadge(QString label, NuvraBadgeVariant variant, QWidget* parent)
    : QWidget(parent), label_(std::move(label)), variant_(variant) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    watchRestyle(this, [this] { restyle(); });
    restyle();
}

void NuvraBadge::setBadge(QString label, NuvraBadgeVariant variant) {
    label_ = std::move(label);
    variant_ = variant;
    restyle();
}

void NuvraBadge::restyle() {
    const ControlTheme theme = controlThemeFor(this);
    style_ = badgeStyle(theme, variant_);
    font_ = badgeFont(theme);
    padH_ = theme.spacing.sm;
    setAccessibleName(label_);
    // The size policy is fixed, so a new label or font changes the widget's size only once the
    // layout is told to ask sizeHint again.
    updateGeometry();
    update();
}

QSize NuvraBadge::sizeHint() const { return sizeFor(font_, label_, padH_); }

void NuvraBadge::paintEvent(QPaintEvent*) {
    QPainter p(this);
    drawBadge(p, rect(), style_, font_, label_, padH_);
}

NuvraStatusBadge::NuvraStatusBadge(const QString& status, std::optional<QString> label, QWidget* parent)
    : NuvraBadge(statusBadgeText(status, label), statusBadgeVariant(status), parent) {}

void NuvraStatusBadge::setStatus(const QString& status, std::optional<QString> label) {
    setBadge(statusBadgeText(status, label), statusBadgeVariant(status));
}

}  // namespace nuvra::design
