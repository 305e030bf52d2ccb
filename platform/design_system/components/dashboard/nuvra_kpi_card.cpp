/*
 * Shows one figure with its label, icon and optional caption or trailing view inside a raised card
 * with an accent bar. The views are made once, as children of the body, and live as long as the
 * card. setParams takes in new data, then arrange builds the layout for the regular or compact
 * form, then restyle applies colours, fonts and measures. A restyle hook runs only the last step,
 * so restyle must work from params_ and the current theme alone.
 */
#include "platform/design_system/components/dashboard/nuvra_kpi_card.h"

#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/dashboard/accent_bar_body.h"
#include "platform/design_system/components/dashboard/kpi_card_layout.h"
#include "platform/design_system/support/component_tokens.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/fit_label.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/label_style.h"
#include "platform/design_system/support/line_limited_label.h"
#include "platform/design_system/support/restyle_hook.h"

#include <QBoxLayout>

namespace nuvra::design {

namespace {

QColor onSurfaceVariant(const ControlTheme& theme) { return theme.onSurfaceVariant.value_or(theme.onSurface); }

QFont styled(const ControlTheme& theme, TypeStyle style, double pixels, int weight) {
    // The theme's font gives family and weight; the size is then overridden, because the compact
    // form uses sizes of its own.
    QFont font = themeFont(theme, style, weight);
    setLogicalPixelSize(font, pixels);
    return font;
}

// A row only as wide as its content, centred.
QHBoxLayout* centredRow() {
    // Adds only the leading stretch. The caller must add an equal stretch after its widgets, or
    // the content is pushed to the end instead of centred.
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    row->addStretch(1);
    return row;
}

}  // namespace

QString toString(NuvraKpiAccent accent) {
    switch (accent) {
    case NuvraKpiAccent::primary: return QStringLiteral("NuvraKpiAccent.primary");
    case NuvraKpiAccent::success: return QStringLiteral("NuvraKpiAccent.success");
    case NuvraKpiAccent::warning: return QStringLiteral("NuvraKpiAccent.warning");
    case NuvraKpiAccent::danger: return QStringLiteral("NuvraKpiAccent.danger");
    case NuvraKpiAccent::info: return QStringLiteral("NuvraKpiAccent.info");
    }
    // Reached only by a value outside the enumerators, which gives a null string. With no default
    // case, the compiler can still warn about an enumerator left out of the switch.
    return {};
}

QColor kpiAccentColor(const ControlTheme& theme, NuvraKpiAccent accent) {
    switch (accent) {
    case NuvraKpiAccent::primary: return theme.primary;
    case NuvraKpiAccent::success: return theme.success;
    case NuvraKpiAccent::warning: return theme.warning;
    case NuvraKpiAccent::danger: return theme.danger;
    case NuvraKpiAccent::info: return theme.info;
    }
    return theme.primary;
}

NuvraKpiCard::NuvraKpiCard(NuvraKpiCardParams params, QWidget* parent) : QWidget(parent), params_(std::move(params)) {
    auto* outer = design::flushColumn(this);
    body_ = new AccentBarBody;
    // The content views are children of the body rather than of a layout, so arrange can throw the
    // layout away and put the same views into a new one.
    label_ = new LineLimitedLabel(body_);
    label_->setMaxLines(2);
    value_ = new FitLabel(body_);
    caption_ = new LineLimitedLabel(body_);
    icon_ = new IconView(body_);
    card_ = new NuvraCard(body_, {}, this);
    outer->addWidget(card_);
    watchRestyle(this, [this] { restyle(); });
    // The parameters travel through setParams' by-value argument and are assigned back to params_,
    // so the first fill takes the same path as later updates.
    setParams(std::move(params_));
}

NuvraKpiCard::~NuvraKpiCard() = default;

void NuvraKpiCard::setParams(NuvraKpiCardParams params) {
    // The old trailing view is deleted only when another one, or none, replaces it; passing the
    // same pointer again keeps it. trailing_ is a QPointer, so a view already destroyed elsewhere
    // reads as null here and is not deleted twice.
    if (trailing_ && trailing_ != params.trailing) delete trailing_.data();
    params_ = std::move(params);
    trailing_ = params_.trailing;
    // Must come before arrange: giving a widget a new parent hides it, and arrange then decides
    // whether it is shown.
    if (trailing_) trailing_->setParent(body_);
    label_->setText(params_.label);
    value_->setText(params_.value);
    value_->setAccessibleName(params_.value);
    caption_->setText(params_.caption);
    // The layout comes first, so that restyle sets margins on the new one and not on the one about
    // to be deleted.
    arrange();
    restyle();
}

QColor NuvraKpiCard::accentColor() const { return kpiAccentColor(controlThemeFor(this), params_.accent); }

// The two forms stack the same views differently; only the layout is made anew.
void NuvraKpiCard::arrange() {
    // A widget holds one layout at a time, so the old one must go before a new one is installed.
    // Deleting it also frees its nested rows and spacers, but not the views, which belong to the
    // body.
    delete body_->layout();
    const ControlTheme theme = controlThemeFor(this);
    const KpiCardMetrics metrics = kpiCardMetrics(theme, params_.compact);
    auto* column = design::paddedColumn(body_, startSideMargins(metrics.contentStartPadding, layoutDirection()), 0);
    // In the compact form a trailing view takes the caption's place; the regular form shows the
    // caption whenever it has text.
    const bool showCaption = !params_.caption.isEmpty() && !(params_.compact && trailing_);
    caption_->setVisible(showCaption);
    // The regular form has no place for the trailing view. It is hidden but kept, still owned by
    // the body, because a child outside the layout would otherwise be drawn over the content.
    if (trailing_) trailing_->setVisible(params_.compact);
    if (!params_.compact) {
        auto* row = new QHBoxLayout;
        row->setSpacing(int(theme.spacing.xs));
        row->addWidget(label_, 1);
        // Top alignment keeps the icon level with the label's first line when the label wraps to
        // two.
        row->addWidget(icon_, 0, Qt::AlignTop);
        column->addLayout(row);
        column->addSpacing(int(theme.spacing.xs));
        column->addWidget(value_);
        if (showCaption) {
            column->addSpacing(2);
            column->addWidget(caption_);
        }
    } else {
        // This stretch and the one at the end share the spare height and centre the block
        // vertically.
        column->addStretch(1);
        QHBoxLayout* top = centredRow();
        top->addWidget(icon_, 0, Qt::AlignVCenter);
        // The trailing view goes first, then the caption. With neither, the gap is left out too,
        // so the icon stays exactly centred.
        if (QWidget* beside = trailing_ ? trailing_.data() : (showCaption ? caption_ : nullptr)) {
            top->addSpacing(4);
            top->addWidget(beside, 0, Qt::AlignVCenter);
        }
        top->addStretch(1);
        column->addLayout(top);
        column->addSpacing(2);
        column->addWidget(value_);
        column->addSpacing(2);
        column->addWidget(label_);
        column->addStretch(1);
    }
    arranged_ = true;
}

void NuvraKpiCard::restyle() {
    const ControlTheme theme = controlThemeFor(this);
    const KpiCardMetrics metrics = kpiCardMetrics(theme, params_.compact);
    const QColor accent = kpiAccentColor(theme, params_.accent);
    const QColor variant = onSurfaceVariant(theme);
    // Margins are set again here because the theme's spacing or the layout direction may have
    // changed since arrange ran; the views need not be laid out anew for that.
    if (arranged_ && body_->layout()) {
        body_->layout()->setContentsMargins(startSideMargins(metrics.contentStartPadding, layoutDirection()));
    }
    body_->setBar(accent, metrics.accentBarWidth);
    icon_->setIcon(params_.icon, metrics.iconSize, accent);

    NuvraCardParams card;
    card.padding = metrics.cardPadding;
    card.onTap = params_.onTap;
    card.style.variant = NuvraCardVariant::raised;
    // A light wash of the accent, 20 of 255 in alpha. The card parameters start fresh on each
    // call, so a card no longer highlighted loses the tint without an explicit reset.
    if (params_.highlighted) card.style.backgroundColor = withAlpha(accent, 20);
    card_->setParams(std::move(card));

    // Changes a copy of the current palette, so the other colour roles stay as they are.
    QPalette valuePalette = value_->palette();
    valuePalette.setColor(QPalette::WindowText, theme.onSurface);
    value_->setPalette(valuePalette);
    // Both branches set the same properties. A property set in only one would survive a switch
    // between the forms.
    if (params_.compact) {
        label_->setFont(styled(theme, theme.type.labelMedium, 11.5, 600));
        label_->setHorizontalAlignment(Qt::AlignHCenter);
        caption_->setFont(styled(theme, theme.type.labelSmall, 10, 600));
        caption_->setMaxLines(1);
        const QFont valueFont = styled(theme, theme.type.headlineMedium, 26, 700);
        value_->setFont(valueFont);
        value_->setMinimumPixelSize(1);  // shrinks as a whole, never wraps or cuts
        value_->setAlignment(Qt::AlignCenter);
        // Reserves one line at the full size, 26 * 1.15 = 29.9, rounded to 30, so the row keeps
        // its height when a long value is drawn smaller.
        value_->setMinimumHeight(qRound(26 * 1.15));
    } else {
        label_->setFont(themeFont(theme, theme.type.labelMedium, 600));
        label_->setHorizontalAlignment(Qt::AlignLeft);
        caption_->setFont(themeFont(theme, theme.type.bodySmall));
        // Lifts the one-line limit that the compact form sets.
        caption_->setMaxLines(std::nullopt);
        const QFont valueFont = themeFont(theme, theme.type.headlineSmall, 700);
        value_->setFont(valueFont);
        // The floor is the style's own pixel size, unlike the compact form, which may shrink down
        // to 1.
        value_->setMinimumPixelSize(theme.type.headlineSmall.pixelSize);
        value_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        value_->setMinimumHeight(0);
    }
    label_->setColor(variant);
    caption_->setColor(variant);
    updateGeometry();
}

}  // namespace nuvra::design
