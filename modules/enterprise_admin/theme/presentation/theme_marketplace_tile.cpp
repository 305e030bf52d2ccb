/*
 * Builds a complete marketplace tile in its constructor, which makes the child widgets, arranges
 * them in a compact or a wide layout, wraps them in a card and finally colours them. Each button's
 * callback carries its own copy of the item, so a press sends that copy and an action name
 * straight to the handler given to the constructor. Theme colours and fonts are left to a restyle
 * step, which is registered and then run once by hand. The widgets must exist before that step is
 * made, because it captures pointers to them.
 */
#include "modules/enterprise_admin/theme/presentation/theme_marketplace_tile.h"

#include "platform/design_system/support/flush_layouts.h"

#include "modules/enterprise_admin/integration/localization_adapter.h"
#include "modules/enterprise_admin/theme/presentation/shared/theme_preview_card.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/label_style.h"
#include "platform/design_system/support/line_limited_label.h"
#include "platform/design_system/support/restyle_hook.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QScrollArea>

namespace nuvra {

namespace {

// Describes one icon button. The callbacks keep the action pointer itself rather than a copy of
// the text, so it must point to storage that outlives the tile, as a string literal does.
struct TileAction {
    const char* action;
    const char* tooltipKey;
    const char* icon;
};

// The buttons appear in this order. The action text does three jobs: it goes to the handler, ends
// the button's object name and, for "apply", marks the entry that depends on canApply.
constexpr TileAction kTileActions[] = {{"apply", "themeMarketplaceApplyTheme", "palette"},
                                       {"preview", "themeMarketplacePreview", "preview"},
                                       {"export", "themeMarketplaceExport", "share"},
                                       {"assign", "themeMarketplaceAssign", "link"},
                                       {"archive", "themeMarketplaceArchive", "archive"}};

// All badges of a tile share this object name, so a lookup by name can match up to three labels.
// Their colours come later, in the restyle step.
QLabel* badgeLabel(const QString& text, QWidget* parent) {
    QLabel* label = design::makePlainLabel(text, parent);
    label->setObjectName(QStringLiteral("theme_marketplace_badge"));
    return label;
}

}  // namespace

// Fixed notation keeps one decimal even for whole ratings: 4 gives "4.0" and 4.27 gives "4.3".
// QString::number ignores the user's locale, so the separator is a point everywhere.
QString themeMarketplaceRating(double rating) { return QString::number(rating, 'f', 1); }

// A press calls onAction directly, so callers must pass a function that has a target. The body
// reads item_ and not item, which has been moved from by then.
ThemeMarketplaceTile::ThemeMarketplaceTile(ThemeMarketplaceItemViewModel item, bool compact, bool canApply,
                                           ActionHandler onAction, QWidget* parent)
    : QWidget(parent), item_(std::move(item)) {
    setObjectName(QStringLiteral("theme_marketplace_tile.") + item_.id);
    // Made without a parent: body gathers the tile's content first and is handed to the card near
    // the end.
    auto* body = new QWidget;
    auto* preview = compact ? new ThemePreviewCard(item_.package, QStringLiteral("light"), 80, 60, body)
                            : new ThemePreviewCard(item_.package, QStringLiteral("light"), 120, 80, body);

    auto* name = design::makePlainLabel(item_.name, body);
    name->setObjectName(QStringLiteral("theme_marketplace_name"));
    auto* nameLine = new QHBoxLayout;
    nameLine->setSpacing(6);
    nameLine->addWidget(name);
    struct Shown {
        QLabel* label;
        int kind;  // 0 official, 1 enterprise, 2 community
    };
    // The three flags are tested separately, so a tile can carry none, one or several badges, in
    // this fixed order. The kind is stored beside the label because the restyle step uses it as an
    // index into its colour table.
    std::vector<Shown> badges;
    if (item_.isOfficial) badges.push_back({badgeLabel(eaTr(QStringLiteral("themeMarketplaceOfficial")), body), 0});
    if (item_.isEnterprise) badges.push_back({badgeLabel(eaTr(QStringLiteral("themeMarketplaceEnterprise")), body), 1});
    if (item_.isCommunity) badges.push_back({badgeLabel(eaTr(QStringLiteral("themeMarketplaceCommunity")), body), 2});
    for (const Shown& badge : badges) nameLine->addWidget(badge.label);
    nameLine->addStretch(1);

    auto* description = new design::LineLimitedLabel(body);
    description->setObjectName(QStringLiteral("theme_marketplace_description"));
    description->setMaxLines(2);
    description->setText(item_.description);

    auto* figures = new QHBoxLayout;
    figures->setSpacing(4);
    auto* star = new design::IconView(body);
    figures->addWidget(star);
    auto* rating = design::makePlainLabel(themeMarketplaceRating(item_.rating), body);
    rating->setObjectName(QStringLiteral("theme_marketplace_rating"));
    figures->addWidget(rating);
    figures->addSpacing(12);
    auto* download = new design::IconView(body);
    figures->addWidget(download);
    auto* installs = design::makePlainLabel(QString::number(item_.installCount), body);
    installs->setObjectName(QStringLiteral("theme_marketplace_installs"));
    figures->addWidget(installs);
    figures->addSpacing(12);
    auto* version = design::makePlainLabel(QStringLiteral("v") + item_.version, body);
    version->setObjectName(QStringLiteral("theme_marketplace_version"));
    figures->addWidget(version);
    figures->addStretch(1);

    const ThemeMarketplaceItemViewModel& held = item_;
    // Turns an action name into a button callback. held is a reference, but capturing it by value
    // copies the item itself, so the callbacks do not read item_ when they run.
    auto act = [onAction, held](const char* action) {
        return [onAction, held, action] { onAction(held, QString::fromLatin1(action)); };
    };
    design::NuvraButtonParams mainParams;
    mainParams.label =
        eaTr(held.isInstalled ? QStringLiteral("themeMarketplaceClone") : QStringLiteral("themeMarketplaceInstall"));
    mainParams.icon = held.isInstalled ? QStringLiteral("content_copy") : QStringLiteral("download");
    mainParams.variant = held.isInstalled ? design::NuvraButtonVariant::outlined : design::NuvraButtonVariant::primary;
    mainParams.isCompact = compact;
    // An installed item sends "duplicate", although its label key and object name speak of
    // cloning. A handler that compares action names has to look for "duplicate".
    mainParams.onPressed = act(held.isInstalled ? "duplicate" : "install");
    auto* mainButton = new design::NuvraButton(mainParams, body);
    mainButton->setObjectName(held.isInstalled ? QStringLiteral("theme_marketplace_clone")
                                               : QStringLiteral("theme_marketplace_install"));

    auto* icons = new QWidget(body);
    auto* iconLine = design::flushRow(icons, 0);
    for (const TileAction& action : kTileActions) {
        // Every entry gets a button, so the row keeps its five places. With canApply false the
        // "apply" button is still added, but its onPressed stays empty.
        design::NuvraIconButtonParams params;
        params.icon = QString::fromLatin1(action.icon);
        params.tooltip = eaTr(QString::fromLatin1(action.tooltipKey));
        // Live apply needs the running application's theme provider.
        if (QLatin1String(action.action) != QLatin1String("apply") || canApply) params.onPressed = act(action.action);
        auto* button = new design::NuvraIconButton(params, icons);
        button->setObjectName(QStringLiteral("theme_marketplace_action.") + QString::fromLatin1(action.action));
        iconLine->addWidget(button);
    }
    iconLine->addStretch(1);

    // texts and figures are layouts without a parent up to here. Each branch below has to place
    // both exactly once, and only one branch may put a layout on body, since a widget holds a
    // single layout.
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    texts->addLayout(nameLine);
    texts->addWidget(description);
    if (compact) {
        // Preview beside the texts; the figures with the main button; a divider; the icons scrolling sideways.
        auto* column = design::flushColumn(body, 8);
        auto* head = new QHBoxLayout;
        head->setSpacing(12);
        head->addWidget(preview, 0, Qt::AlignTop);
        head->addLayout(texts, 1);
        column->addLayout(head);
        auto* figureLine = new QHBoxLayout;
        figureLine->addLayout(figures, 1);
        figureLine->addWidget(mainButton);
        column->addLayout(figureLine);
        auto* divider = new QFrame(body);
        divider->setFrameShape(QFrame::HLine);
        column->addWidget(divider);
        auto* iconScroll = design::makeFlatScrollArea(body);
        iconScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        iconScroll->setWidget(icons);
        // Read after the loop has filled the row, so the size hint covers the buttons. The
        // vertical bar is off, so a height below theirs would cut them off with no bar to reach
        // the rest.
        iconScroll->setFixedHeight(icons->sizeHint().height() + 4);
        column->addWidget(iconScroll);
    } else {
        texts->addLayout(figures);
        auto* row = design::flushRow(body, 16);
        row->addWidget(preview, 0, Qt::AlignTop);
        row->addLayout(texts, 1);
        auto* end = new QVBoxLayout;
        end->setSpacing(8);
        // The alignment keeps the button at its own width; without it the button could be
        // stretched to the width of the icon row below.
        end->addWidget(mainButton, 0, Qt::AlignRight);
        end->addWidget(icons);
        end->addStretch(1);
        row->addLayout(end);
    }

    design::NuvraCardParams params;
    params.padding = QMargins(16, 16, 16, 16);
    params.style.variant = design::NuvraCardVariant::raised;
    params.style.elevation = 0;
    params.style.borderRadius = 12;
    auto* card = new design::NuvraCard(body, params, this);
    // The 12 below the card belongs to the tile, so tiles stacked without spacing still keep a
    // gap.
    auto* frame = design::paddedColumn(this, QMargins(0, 0, 0, 12));
    frame->addWidget(card);

    // Copies the badges vector, since the local one ends with the constructor while this step may
    // run later. The star and download views receive their icons only here, because the icon
    // colour comes from the theme.
    auto restyle = [this, card, name, badges, description, star, rating, download, installs, version] {
        const design::ControlTheme theme = design::controlThemeFor(this);
        // Starts from the card's present params so that just the border colour changes. A fresh
        // NuvraCardParams would drop the padding, variant, elevation and radius set above.
        design::NuvraCardParams outlined = card->params();
        outlined.style.borderColor = theme.outline;
        card->setParams(outlined);
        design::applyLabelStyle(name, design::themeFont(theme, theme.type.titleMedium, 700), theme.onSurface);
        // The controls carry no tertiary colour: "Enterprise" takes the secondary, as its fallback says.
        const QColor colours[] = {theme.primary, theme.secondary, theme.secondary};
        // The kind picks the colour: 0 takes primary, while 1 and 2 both take secondary, so
        // enterprise and community badges differ by their text alone.
        for (const Shown& badge : badges) {
            QColor fill = colours[badge.kind];
            // Copied before the alpha is lowered, so the text stays opaque on a faint tint of the
            // same colour. An alpha of 0.12 comes out as about 31 on the 0 to 255 scale written
            // into rgba().
            const QColor text = fill;
            fill.setAlphaF(0.12f);
            design::applyLabelStyle(badge.label, design::themeFont(theme, theme.type.labelSmall), text);
            badge.label->setStyleSheet(QStringLiteral("QLabel { background: rgba(%1,%2,%3,%4); color: %5; border-radius: 8px; "
                                                      "padding: 2px 8px; }")
                                           .arg(fill.red())
                                           .arg(fill.green())
                                           .arg(fill.blue())
                                           .arg(fill.alpha())
                                           .arg(text.name()));
        }
        description->setFont(design::themeFont(theme, theme.type.bodySmall));
        description->setColor(theme.textSecondary);
        star->setIcon(QStringLiteral("star"), 16, theme.primary);
        download->setIcon(QStringLiteral("download"), 16, theme.textSecondary);
        for (QLabel* figure : {rating, installs, version})
            design::applyLabelStyle(figure, design::themeFont(theme, theme.type.bodySmall), theme.textSecondary);
    };
    design::watchRestyle(this, restyle);
    // The first run, so the tile has its colours and icons by the time the constructor returns.
    restyle();
}

}  // namespace nuvra
