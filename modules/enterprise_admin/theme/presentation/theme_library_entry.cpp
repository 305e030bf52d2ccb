/*
 * Draws one library theme as a card or as a row, with a preview, light and dark toggles, a status
 * chip and buttons that report to a handler. The constructor picks one of two builders, which
 * arrange the parts differently but fill the same members through shared helpers. Fonts and most
 * colours are left to restyle(), which runs after building and again when the preview variant
 * changes. Button presses pass the entry and an action name to the handler; the view itself
 * carries out none of these actions.
 */
#include "modules/enterprise_admin/theme/presentation/theme_library_entry.h"
#include "platform/design_system/support/flush_layouts.h"

#include "modules/enterprise_admin/integration/localization_adapter.h"
#include "modules/enterprise_admin/theme/presentation/shared/theme_preview_card.h"
#include "modules/enterprise_admin/theme/presentation/shared/theme_studio_scaffold.h"
#include "platform/design_system/components/buttons/glyph_button.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/label_style.h"
#include "platform/design_system/support/restyle_hook.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPointer>

namespace nuvra {

namespace {

// Plain C strings, so the table below is constant data; they are turned into QString with
// fromLatin1 where they are used.
struct PageAction {
    const char* action;
    const char* tooltipKey;
    const char* icon;
    const char* pageId;
};

// The table order is the button order. `action` is what the handler receives and also ends the
// button's object name, while `pageId` decides whether the button is made at all.
const PageAction kPageActions[] = {
    {"edit", "themeLibraryEdit", "edit", "enterprise.studios.theme.editor"},
    {"preview", "themeLibraryPreview", "preview", "enterprise.studios.theme.preview"},
    {"assign", "themeLibraryAssign", "link", "enterprise.studios.theme.assignment"},
};

// Archived themes leave the switch and get the neutral surface colour below, which falls back to
// the plain surface where the theme sets no highest container colour.
QColor statusColour(const design::ControlTheme& theme, theme::ThemeStatus status) {
    switch (status) {
    case theme::ThemeStatus::draft: return theme.outline;
    case theme::ThemeStatus::published: return theme.primary;
    case theme::ThemeStatus::deprecated: return theme.error;
    case theme::ThemeStatus::archived: break;
    }
    return theme.surfaceContainerHighest.value_or(theme.surface);
}

}  // namespace

// The parameters are moved into members first, so the body and the builders must read entry_ and
// onAction_, never the emptied parameters.
ThemeLibraryEntryView::ThemeLibraryEntryView(ThemeSummaryViewModel entry, Form form, bool canApply,
                                             ThemeEntryActionHandler onAction, QWidget* parent)
    : QWidget(parent), entry_(std::move(entry)), form_(form), onAction_(std::move(onAction)) {
    setObjectName((form_ == Form::card ? QStringLiteral("theme_card.") : QStringLiteral("theme_row.")) + entry_.code);
    // A row brings its own 8 pixel gap to the next one as a bottom margin; a card adds none.
    auto* column = design::paddedColumn(this, QMargins(0, 0, 0, form_ == Form::row ? 8 : 0));
    QWidget* body = form_ == Form::card ? buildCard(canApply) : buildRow(canApply);
    design::NuvraCardParams params;
    // The card form has no padding here so that its preview reaches the edges; buildCard() insets
    // the texts itself. A row is padded all round.
    params.padding = form_ == Form::card ? QMargins() : QMargins(12, 8, 12, 8);
    params.style.variant = design::NuvraCardVariant::raised;
    params.style.elevation = 0;
    params.style.borderRadius = 12;
    params.style.borderColor = design::controlThemeFor(this).outlineVariant;
    column->addWidget(new design::NuvraCard(body, params, this));
    design::watchRestyle(this, [this] { restyle(); });
    // Must come after the builder: restyle() uses chip_, sun_ and moon_ without checking them for
    // null.
    restyle();
}

QWidget* ThemeLibraryEntryView::buildCard(bool canApply) {
    auto* body = new QWidget;
    auto* column = design::paddedColumn(body, QMargins(0, 0, 0, 12), 6);
    // The miniature with its variant chip over the top corner.
    auto* top = new QWidget(body);
    // Both widgets go into cell 0,0, so they overlap. The toggles are added after the preview and
    // therefore lie on top of it, at the trailing corner, which is the right one in a
    // left-to-right layout.
    auto* stack = new QGridLayout(top);
    stack->setContentsMargins(0, 0, 0, 0);
    preview_ = new ThemePreviewCard(entry_.package, variant_, std::nullopt, 64, top);
    stack->addWidget(preview_, 0, 0);
    stack->addWidget(variantToggles(Qt::Horizontal, true), 0, 0, Qt::AlignTop | Qt::AlignTrailing);
    column->addWidget(top);

    auto* texts = design::paddedColumn(nullptr, QMargins(12, 4, 12, 0), 6);
    auto* nameLine = new QHBoxLayout;
    QLabel* name = design::makePlainLabel(entry_.name, body);
    name->setObjectName(QStringLiteral("theme_name"));
    // Labels put in texts_ get their font and colour from restyle(); a new label that is not added
    // there stays unstyled.
    texts_.push_back(name);
    nameLine->addWidget(name, 1);
    nameLine->addWidget(statusChip(), 0, Qt::AlignVCenter);
    texts->addLayout(nameLine);
    QLabel* codeLine = design::makePlainLabel(entry_.code + QStringLiteral(" • v") + entry_.version, body);
    texts_.push_back(codeLine);
    texts->addWidget(codeLine);
    auto* badges = new QHBoxLayout;
    // The link badge shows the number of assignments and the apps badge the number of application
    // types.
    for (const auto& [icon, number] : {std::pair{QStringLiteral("link"), entry_.assignmentCount},
                                       std::pair{QStringLiteral("apps"), entry_.applicationTypeNumber}}) {
        auto* iconView = new design::IconView(body);
        iconView->setObjectName(QStringLiteral("theme_badge_icon"));
        // The icon itself is set in restyle(), which knows the colour; the property carries the
        // name until then and for later restyles.
        iconView->setProperty("iconName", icon);
        badges->addWidget(iconView);
        QLabel* count = design::makePlainLabel(QString::number(number), body);
        count->setObjectName(QStringLiteral("theme_badge.") + icon);
        texts_.push_back(count);
        badges->addWidget(count);
        badges->addSpacing(8);
    }
    badges->addStretch(1);
    texts->addLayout(badges);
    auto* actions = new QHBoxLayout;
    design::NuvraButtonParams apply;
    apply.label = eaTr(QStringLiteral("themeLibraryApply"));
    apply.icon = QStringLiteral("check_circle");
    // Without permission the callback stays empty. onAction_ is called without a check, and an
    // empty std::function throws when called, so the constructor has to be given a real handler.
    if (canApply) apply.onPressed = [this] { onAction_(entry_, QStringLiteral("apply")); };
    apply_ = new design::NuvraButton(apply, body);
    apply_->setObjectName(QStringLiteral("theme_apply"));
    actions->addWidget(apply_);
    actions->addStretch(1);
    actions->addWidget(actionButtons(body));
    texts->addLayout(actions);
    column->addLayout(texts);
    return body;
}

// Lays the same parts on one line. The row has no badges, stacks its toggles vertically beside the
// preview instead of over it, and shows "Apply" without an icon.
QWidget* ThemeLibraryEntryView::buildRow(bool canApply) {
    auto* body = new QWidget;
    auto* line = design::flushRow(body, 8);
    preview_ = new ThemePreviewCard(entry_.package, variant_, 80.0, 56, body);
    line->addWidget(preview_);
    line->addWidget(variantToggles(Qt::Vertical, false));
    auto* texts = new QVBoxLayout;
    QLabel* name = design::makePlainLabel(entry_.name, body);
    name->setObjectName(QStringLiteral("theme_name"));
    texts_.push_back(name);
    texts->addWidget(name);
    QLabel* codeLine = design::makePlainLabel(entry_.code + QStringLiteral(" • v") + entry_.version, body);
    texts_.push_back(codeLine);
    texts->addWidget(codeLine);
    line->addLayout(texts, 1);
    line->addWidget(statusChip(), 0, Qt::AlignVCenter);
    design::NuvraButtonParams apply;
    apply.label = eaTr(QStringLiteral("themeLibraryApply"));
    if (canApply) apply.onPressed = [this] { onAction_(entry_, QStringLiteral("apply")); };
    apply_ = new design::NuvraButton(apply, body);
    apply_->setObjectName(QStringLiteral("theme_apply"));
    line->addWidget(apply_, 0, Qt::AlignVCenter);
    line->addWidget(actionButtons(body), 0, Qt::AlignVCenter);
    return body;
}

QWidget* ThemeLibraryEntryView::variantToggles(Qt::Orientation orientation, bool onDarkChip) {
    // Kept for restyle(), which picks the colour of the inactive toggle by the background behind
    // it.
    onDarkChip_ = onDarkChip;
    auto* chip = new QWidget;
    chip->setObjectName(QStringLiteral("theme_variant_chip"));
    chip->setAttribute(Qt::WA_StyledBackground);
    // Black at 140 of 255, about 55 percent, lets the preview show through while the glyphs stay
    // readable. The selector by object name keeps this background off the buttons inside.
    if (onDarkChip)
        chip->setStyleSheet(QStringLiteral("#theme_variant_chip { background: rgba(0,0,0,140); border-radius: 10px; }"));
    // One branch is cast because the two layout pointer types have no common type that the
    // conditional operator would find by itself.
    QBoxLayout* layout = orientation == Qt::Horizontal ? static_cast<QBoxLayout*>(new QHBoxLayout(chip)) : new QVBoxLayout(chip);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(0);
    QPointer<ThemeLibraryEntryView> self(this);
    auto toggle = [chip, self](const char* icon, const char* tooltipKey, const char* variant) {
        design::GlyphButtonParams params;
        params.icon = QString::fromLatin1(icon);
        params.iconSize = 14;
        params.minimumSize = QSize(22, 22);
        params.splashRadius = 11;
        params.tooltip = eaTr(QString::fromLatin1(tooltipKey));
        const QString code = QString::fromLatin1(variant);
        // The guarded pointer turns a press into nothing if the view is already gone.
        params.onPressed = [self, code] {
            if (self) self->setPreviewVariant(code);
        };
        auto* button = new design::GlyphButton(params, chip);
        button->setObjectName(QStringLiteral("theme_variant_") + code);
        return button;
    };
    // Kept as members because restyle() recolours both to show which variant is on.
    sun_ = toggle("light_mode", "themeVariantLight", "light");
    moon_ = toggle("dark_mode", "themeVariantDark", "dark");
    layout->addWidget(sun_);
    layout->addWidget(moon_);
    return chip;
}

QWidget* ThemeLibraryEntryView::statusChip() {
    // fromLatin1 gets a bare pointer and reads up to the terminating null, so the wire names must
    // be null-terminated. The label has no parent until a layout of the caller takes it in.
    chip_ = design::makePlainLabel(QString::fromLatin1(theme::wireName(entry_.status).data()), nullptr);
    chip_->setObjectName(QStringLiteral("theme_status_chip"));
    return chip_;
}

// Shared by both forms. When none of the pages is built, the holder is returned empty, so callers
// can add it without a check.
QWidget* ThemeLibraryEntryView::actionButtons(QWidget* parent) {
    auto* holder = new QWidget(parent);
    auto* line = design::flushRow(holder, 0);
    for (const PageAction& action : kPageActions) {
        // Only pages that are built get their button.
        if (!isThemeStudioPageBuilt(QString::fromLatin1(action.pageId))) continue;
        const QString name = QString::fromLatin1(action.action);
        auto* button =
            new design::NuvraIconButton({QString::fromLatin1(action.icon), eaTr(QString::fromLatin1(action.tooltipKey)),
                                         [this, name] { onAction_(entry_, name); }},
                                        holder);
        button->setObjectName(QStringLiteral("theme_action.") + name);
        line->addWidget(button);
    }
    return holder;
}

// Choosing the variant already shown does nothing. variant_ must be set before restyle(), which
// reads it to colour the toggles. A value other than "light" or "dark" would leave both toggles in
// the idle colour.
void ThemeLibraryEntryView::setPreviewVariant(const QString& variant) {
    if (variant_ == variant) return;
    variant_ = variant;
    preview_->setVariant(variant);
    restyle();
}

// Derives the styles afresh from the current control theme and the state of the view, so it can
// run any number of times.
void ThemeLibraryEntryView::restyle() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    for (QLabel* label : texts_) {
        // The theme name is told apart by its object name: it gets the bold title font, while code
        // lines and badge counts get the small body font.
        const bool isName = label->objectName() == QLatin1String("theme_name");
        design::applyLabelStyle(
            label,
            isName ? design::themeFont(theme, theme.type.titleMedium, 700) : design::themeFont(theme, theme.type.bodySmall),
            theme.onSurface);
    }
    // Finds nothing in the row form, which has no badges.
    for (auto* icon : findChildren<design::IconView*>(QStringLiteral("theme_badge_icon"))) {
        icon->setIcon(icon->property("iconName").toString(), 14, theme.onSurfaceVariant.value_or(theme.onSurface));
    }
    const QColor status = statusColour(theme, entry_.status);
    // The chip's background is its text colour at 12 percent opacity, roughly 30 of 255. It is
    // written out by components because name() gives the colour without its alpha.
    QColor tint = status;
    tint.setAlphaF(0.12f);
    design::applyLabelStyle(chip_, design::themeFont(theme, theme.type.labelSmall), status);
    chip_->setStyleSheet(
        QStringLiteral("QLabel { color: %1; background: rgba(%2,%3,%4,%5); border-radius: 8px; padding: 2px 8px; }")
            .arg(status.name())
            .arg(tint.red())
            .arg(tint.green())
            .arg(tint.blue())
            .arg(tint.alpha()));
    // White at 153 of 255, which is 60 percent, stands out on the dark chip; without that chip a
    // plain gray is used.
    const QColor idle = onDarkChip_ ? QColor(255, 255, 255, 153) : QColor(Qt::gray);
    // Copies the button's parameters, changes the colour and sets them all again, so the icon,
    // tooltip and callback are kept.
    auto paint = [](design::GlyphButton* button, const QColor& colour) {
        design::GlyphButtonParams params = button->params();
        params.color = colour;
        button->setParams(params);
    };
    // With variant_ "light" the sun turns amber and the moon idle; with "dark" the moon turns
    // light blue and the sun idle. QColor ignores the alpha of such a plain RGB value, so both
    // colours are opaque.
    paint(sun_, variant_ == QLatin1String("light") ? QColor(0xFFC107) : idle);
    paint(moon_, variant_ == QLatin1String("dark") ? QColor(0x90CAF9) : idle);
}

}  // namespace nuvra
