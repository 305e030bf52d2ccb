/*
 * Builds the navigation rail of the enterprise admin area: a header with branding tile and
 * organisation name, a home entry, a scrolling list of permitted pages and a pin button. The
 * widget tree is disposable: rebuild() replaces the whole body from params_ and the shared
 * EnterpriseShellState. Clicks and hover write to that state or call the callbacks in params_, and
 * the state's changed signal leads back to rebuild(). Arriving branding images take the same
 * route, so nothing here patches an existing button in place.
 */
#include "modules/enterprise_admin/shell/enterprise_admin_sidebar.h"

#include "core/config/nuvra_app_config.h"
#include "modules/enterprise_admin/integration/localization_adapter.h"
#include "modules/enterprise_admin/shell/enterprise_branding_images.h"
#include "modules/enterprise_admin/shell/enterprise_navigation_provider.h"
#include "modules/enterprise_admin/shell/enterprise_shell_rules.h"
#include "modules/enterprise_admin/shell/enterprise_shell_state.h"
#include "platform/design_system/components/navigation/nuvra_universal_top_bar.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/icons.h"
#include "platform/design_system/support/plain_text_label.h"
#include "platform/localization/localization_extension.h"

#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace nuvra {

namespace {

QString platformText(const char* key) { return nuvra::tr(key); }

// Shared look of page entries and group heads. The button is created without a parent, so the
// caller must put it in a layout, which then takes ownership. When collapsed, only the icon shows
// and the indent is dropped to 0, so nested pages line up with top-level ones.
QToolButton* row(const QString& icon, const QString& label, bool expanded, const design::ControlTheme& theme, bool active,
                 int indent, Qt::LayoutDirection direction) {
    auto* button = new QToolButton;
    button->setAutoRaise(true);
    button->setIcon(design::themedIcon(icon, 18, active ? theme.sidebarSelectedIcon : theme.sidebarMutedForeground));
    button->setToolButtonStyle(expanded ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonIconOnly);
    // A single ampersand in button text marks a keyboard mnemonic and would vanish from the label.
    // Doubling it keeps it visible: "R&D" is stored as "R&&D" and drawn as "R&D".
    button->setText(QString(label).replace(QLatin1Char('&'), QStringLiteral("&&")));
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setFixedHeight(expanded ? 36 : 40);
    QFont font = button->font();
    if (active) font.setWeight(QFont::DemiBold);
    button->setFont(font);
    // The selected fill is optional in the theme; without one, the hover fill marks the active
    // row.
    const QColor fill = active ? theme.sidebarSelectedBackground.value_or(theme.sidebarHoverBackground) : Qt::transparent;
    // Style sheets do not mirror: the start edge is named for the direction.
    const QString start = direction == Qt::RightToLeft ? QStringLiteral("right") : QStringLiteral("left");
    const QString end = direction == Qt::RightToLeft ? QStringLiteral("left") : QStringLiteral("right");
    // Each arg() call fills the lowest-numbered markers still left, so the order of the chain
    // matters: the first call fills %1 to %3, the next three fill %4, %5 and %6, and the last
    // fills %7 and %8. The fills are written as HexArgb because the default colour name drops
    // alpha, which would turn the transparent fill of an inactive row into solid black.
    button->setStyleSheet(
        QStringLiteral("QToolButton{background:%1;color:%2;border:none;border-%3:%4px solid %5;"
                       "padding-%3:%6px;padding-%8:8px;}"
                       "QToolButton:hover{background:%7;}")
            .arg(fill.name(QColor::HexArgb), (active ? theme.sidebarSelectedIcon : theme.sidebarForeground).name(), start)
            .arg(active ? 3 : 0)
            .arg(theme.sidebarSelectedIcon.name())
            .arg(expanded ? indent : 0)
            .arg(theme.sidebarHoverBackground.name(QColor::HexArgb), end));
    return button;
}

QWidget* divider(const design::ControlTheme& theme) { return workspaceRailDivider(theme); }

}  // namespace

// The base class is initialised before params_, so params.inDrawer is read before params is moved
// from. The first width is set directly, ahead of the rebuild() that calls animateWidth().
EnterpriseAdminSidebar::EnterpriseAdminSidebar(EnterpriseShellState& state, EnterpriseAdminSidebarParams params, QWidget* parent)
    : WorkspaceRail(kExpandedWidth, kCollapsedWidth, params.inDrawer, parent), state_(state), params_(std::move(params)) {
    setObjectName(QStringLiteral("EnterpriseAdminSidebar"));
    connect(&state_, &EnterpriseShellState::changed, this, &EnterpriseAdminSidebar::rebuild);
    // The image store is a shared instance and announces changes by organisation id. The filter
    // avoids rebuilding this rail for another organisation's image; on a match, brandingTile()
    // requests the entry again and draws its new status.
    connect(&EnterpriseBrandingImages::instance(), &EnterpriseBrandingImages::changed, this,
            [this](const QString& organizationId) {
                if (organizationId == params_.organizationId) rebuild();
            });
    setFixedWidth(targetWidth());
    rebuild();
}

void EnterpriseAdminSidebar::setParams(EnterpriseAdminSidebarParams params) {
    params_ = std::move(params);
    rebuild();
}

// A drawer is expanded regardless of pin and hover. Elsewhere either one is enough, so an unpinned
// rail opens while hovered. header(), leaf() and rebuild() all ask this method, which keeps the
// parts of one body in the same mode.
bool EnterpriseAdminSidebar::isExpanded() const { return params_.inDrawer || state_.sidebarPinned() || state_.sidebarHovered(); }

QWidget* EnterpriseAdminSidebar::header() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    const bool expanded = isExpanded();
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("enterpriseSidebarHeader"));
    box->setFixedHeight(64);
    auto* layout = design::paddedRow(box, QMargins(12, 8, 12, 8));
    QToolButton* tile = brandingTile();
    // The collapsed header holds the tile alone, so the tile takes over the pin toggle and its
    // tooltip carries the organisation name. When expanded, the same tile runs onHeaderTap
    // instead, if that callback is set.
    if (!expanded) {
        tile->setToolTip(params_.organizationName + QStringLiteral(" • ") + platformText("tooltip_pin_sidebar"));
        connect(tile, &QToolButton::clicked, this, [this] { state_.toggleSidebarPin(); });
        layout->addWidget(tile, 0, Qt::AlignCenter);
        return box;
    }
    connect(tile, &QToolButton::clicked, this, [this] {
        if (params_.onHeaderTap) params_.onHeaderTap();
    });
    layout->addWidget(tile);
    auto* titles = new QVBoxLayout;
    auto* name = design::plainText(new QLabel(params_.organizationName));
    name->setObjectName(QStringLiteral("enterpriseSidebarOrgName"));
    QFont bold = name->font();
    bold.setBold(true);
    name->setFont(bold);
    // One line, cut with an ellipsis: the width left beside the tile and the pin.
    const int nameWidth = kExpandedWidth - 24 - 36 - (params_.inDrawer ? 0 : 30) - 12;
    name->setText(QFontMetrics(bold).elidedText(params_.organizationName, Qt::ElideRight, nameWidth));
    auto* subtitle = design::plainText(new QLabel(eaTr(QStringLiteral("enterpriseAdminTitle"))));
    // Style sheets of the surrounding frame outrank a palette: colour the titles the same way.
    name->setStyleSheet(QStringLiteral("color:%1;").arg(theme.sidebarForeground.name()));
    subtitle->setStyleSheet(QStringLiteral("color:%1;").arg(theme.sidebarMutedForeground.name()));
    titles->addWidget(name);
    titles->addWidget(subtitle);
    layout->addLayout(titles, 1);
    if (!params_.inDrawer) {
        const bool pinned = state_.sidebarPinned();
        auto* pin = new QToolButton;
        pin->setObjectName(QStringLiteral("enterpriseSidebarPin"));
        pin->setAutoRaise(true);
        pin->setIcon(design::themedIcon(pinned ? QStringLiteral("push_pin") : QStringLiteral("push_pin_outlined"), 18,
                                        pinned ? theme.sidebarSelectedIcon : theme.sidebarMutedForeground));
        pin->setToolTip(platformText(pinned ? "tooltip_unpin_sidebar" : "tooltip_pin_sidebar"));
        connect(pin, &QToolButton::clicked, this, [this] { state_.toggleSidebarPin(); });
        layout->addWidget(pin);
    }
    return box;
}

// Falls back in steps: no usable URL or a failed load gives the business glyph on the selected
// fill, a running load gives the glyph on a transparent fill, and a loaded image replaces the
// glyph. The brandingImage property records which of the four cases applies.
QToolButton* EnterpriseAdminSidebar::brandingTile() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    auto* tile = new QToolButton;
    tile->setObjectName(QStringLiteral("enterpriseBrandingTile"));
    tile->setFixedSize(36, 36);
    tile->setAutoRaise(true);
    const QString selectedFill = theme.sidebarSelectedBackground.value_or(theme.sidebarHoverBackground).name(QColor::HexArgb);
    const auto glyph = [&](const QString& state, const QString& fill) {
        tile->setIcon(design::themedIcon(QStringLiteral("business"), 20, theme.sidebarSelectedIcon));
        tile->setIconSize(QSize(20, 20));
        tile->setStyleSheet(QStringLiteral("QToolButton{background:%1;border:none;border-radius:8px;}").arg(fill));
        tile->setProperty("brandingImage", state);
        return tile;
    };
    const std::optional<QString> url = enterpriseBrandingImageUrl(params_.faviconUrl, params_.logoUrl);
    if (!url) return glyph(QStringLiteral("none"), selectedFill);
    const QString address = resolveEnterpriseBrandingUrl(*url, NuvraAppConfig::apiBaseUrl());
    const EnterpriseBrandingImages::Entry entry = EnterpriseBrandingImages::instance().request(params_.organizationId, address);
    if (entry.status == EnterpriseBrandingImages::Status::failed) return glyph(QStringLiteral("failed"), selectedFill);
    if (entry.status == EnterpriseBrandingImages::Status::loading) {
        return glyph(QStringLiteral("loading"), QStringLiteral("transparent"));
    }
    // Fitted inside the tile with an inset of 2.
    const qreal ratio = devicePixelRatioF();
    QPixmap fitted = QPixmap::fromImage(entry.image.scaled(QSize(32, 32) * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    fitted.setDevicePixelRatio(ratio);
    tile->setIcon(QIcon(fitted));
    tile->setIconSize(QSize(32, 32));
    tile->setStyleSheet(QStringLiteral("QToolButton{background:transparent;border:none;border-radius:8px;}"));
    tile->setProperty("brandingImage", QStringLiteral("loaded"));
    return tile;
}

// Makes the button for one page. Each level adds 12 to the base indent, and groupLabel is used
// only for the collapsed tooltip, where the group's own head is not drawn.
QWidget* EnterpriseAdminSidebar::leaf(const EnterpriseNavItem& item, int level, const QString& groupLabel) {
    const design::ControlTheme theme = design::controlThemeFor(this);
    const bool expanded = isExpanded();
    const QString label = eaTr(item.labelKey);
    QToolButton* button = row(item.icon, label, expanded, theme, state_.activePageId() == item.pageId,
                              int(theme.spacing.md) + 12 * level, layoutDirection());
    button->setObjectName(QStringLiteral("enterpriseNav:") + item.pageId);
    if (!expanded) button->setToolTip(groupLabel.isEmpty() ? label : groupLabel + QStringLiteral(" • ") + label);
    // The click handler outlives the item reference, which belongs to the caller's loop, so it
    // keeps its own copy of the id.
    const QString pageId = item.pageId;
    connect(button, &QToolButton::clicked, this, [this, pageId] {
        state_.navigateTo(pageId);
        if (params_.afterNavigate) params_.afterNavigate();
    });
    return button;
}

// The order matters: replaceBody() supplies the empty body, the column is filled from top to
// bottom, and placeBody() runs once the content is complete.
void EnterpriseAdminSidebar::rebuild() {
    animateWidth();
    QWidget* body = replaceBody();
    const design::ControlTheme theme = design::controlThemeFor(this);
    const bool expanded = isExpanded();
    auto* column = design::flushColumn(body, 0);
    column->addWidget(header());
    column->addWidget(divider(theme));
    auto* home = new design::NuvraSidebarHomeItem(
        expanded,
        [this] {
            if (params_.onHome) params_.onHome();
            if (params_.afterNavigate) params_.afterNavigate();
        },
        params_.homeLabel ? params_.homeLabel() : QString());
    home->setObjectName(QStringLiteral("enterpriseSidebarHome"));
    column->addWidget(home);
    column->addWidget(divider(theme));

    auto* scroll = design::makeFlatScrollArea();
    // The sidebar paints its own fill and end-edge line beneath the list.
    scroll->setStyleSheet(QStringLiteral("QScrollArea{background:transparent;}"));
    scroll->viewport()->setAutoFillBackground(false);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* list = new QWidget;
    auto* items = design::paddedColumn(list, QMargins(0, 4, 0, 4), 2);
    for (const EnterpriseNavItem& item : EnterpriseNavigationProvider::allowedTree(state_.accessResolver(), params_.opensPage)) {
        if (!item.isGroup()) {
            items->addWidget(leaf(item, 0, {}));
            continue;
        }
        const QString groupLabel = eaTr(item.labelKey);
        // A collapsed rail has no group heads. A group with three pages becomes one divider and
        // three icons, shown whether or not the group is open, since there is no head to open it
        // with.
        if (!expanded) {
            items->addWidget(divider(theme));
            for (const EnterpriseNavItem& child : item.children) items->addWidget(leaf(child, 0, groupLabel));
            continue;
        }
        const bool open = state_.isGroupExpanded(item.pageId);
        // A group head is passed as inactive even when one of its pages is the current one; only
        // the page's own row is highlighted. Its height is then raised from the 36 set by row() to
        // 40.
        QToolButton* head = row(item.icon, groupLabel, true, theme, false, int(theme.spacing.md), layoutDirection());
        head->setObjectName(QStringLiteral("enterpriseNavGroup:") + item.pageId);
        head->setFixedHeight(40);
        head->setProperty("expanded", open);
        const QString groupId = item.pageId;
        connect(head, &QToolButton::clicked, this, [this, groupId] { state_.toggleGroup(groupId); });
        items->addWidget(head);
        if (!open) continue;
        for (const EnterpriseNavItem& child : item.children) items->addWidget(leaf(child, 1, groupLabel));
    }
    items->addStretch();
    scroll->setWidget(list);
    list->setAutoFillBackground(false);  // setWidget turns it on
    // The stretch factor gives the list all remaining height, so the header and home entry stay at
    // the top and the pin at the foot while the pages scroll between them.
    column->addWidget(scroll, 1);

    // Offered only while the rail is unpinned and outside a drawer. Expanded, it shows its text
    // below a divider; collapsed, it is a centred icon.
    if (!params_.inDrawer && !state_.sidebarPinned()) {
        auto* pin = new QToolButton;
        pin->setObjectName(QStringLiteral("enterpriseSidebarPinFoot"));
        pin->setAutoRaise(true);
        pin->setIcon(design::themedIcon(QStringLiteral("push_pin_outlined"), 16, theme.sidebarMutedForeground));
        pin->setToolTip(platformText("tooltip_pin_sidebar"));
        if (expanded) {
            pin->setText(platformText("tooltip_pin_sidebar"));
            pin->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
            pin->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            column->addWidget(divider(theme));
        }
        connect(pin, &QToolButton::clicked, this, [this] { state_.toggleSidebarPin(true); });
        // An empty alignment lets the expanding button fill the column's width; a centre alignment
        // would hold it at its preferred size.
        column->addWidget(pin, 0, expanded ? Qt::Alignment() : Qt::AlignHCenter);
    }
    placeBody();
    update();
}

// Only records the hover in the shared state. The rail is redrawn through the state's changed
// signal, not from here.
void EnterpriseAdminSidebar::hoverChanged(bool over) { state_.setSidebarHovered(over); }

}  // namespace nuvra
