/*
 * Draws the side navigation entirely from LabShellState and keeps no pin, hover or page state of
 * its own. The state's changed signal runs rebuild(), which replaces the whole body: header, way
 * home, the groups with something to open, and sometimes a footer. Clicks and hover do not touch
 * the widgets; they call the state or the platform router, and the next rebuild shows the result.
 * The params callbacks tell the owner that an entry was used, so that it can close a drawer, for
 * example.
 */
#include "modules/laboratory/presentation/shell/frame/lab_sidebar.h"

#include "modules/laboratory/presentation/shell/frame/lab_facility_logo.h"
#include "modules/laboratory/presentation/shell/frame/lab_shell_texts.h"
#include "modules/laboratory/presentation/shell/navigation/lab_navigation_provider.h"
#include "modules/laboratory/presentation/shell/registry/lab_page_registrar.h"
#include "modules/laboratory/presentation/shell/state/lab_shell_state.h"
#include "platform/common/async.h"
#include "platform/design_system/components/navigation/nuvra_universal_top_bar.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icons.h"
#include "platform/design_system/support/plain_text_label.h"
#include "platform/routing/service/platform_routing_service.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace nuvra::lab {

namespace {

QWidget* divider(const design::ControlTheme& theme) { return workspaceRailDivider(theme, QStringLiteral("labSidebarDivider")); }

// Leaves the click to the caller; footer() also gives its button another object name, so the two
// pins can be told apart.
QToolButton* pinButton(bool filled, const QString& tooltip, const design::ControlTheme& theme) {
    auto* pin = new QToolButton;
    pin->setObjectName(QStringLiteral("labSidebarPin"));
    pin->setAutoRaise(true);
    pin->setIcon(design::themedIcon(filled ? QStringLiteral("push_pin") : QStringLiteral("push_pin_outlined"), 18,
                                    theme.sidebarMutedForeground));
    pin->setToolTip(tooltip);
    return pin;
}

// A missing facility name and an empty one both fall back to the laboratory title.
QString titleOf(const LabShellState& state) {
    const QString name = state.facilityName().value_or(QString());
    return name.isEmpty() ? labText("lab_title") : name;
}

}  // namespace

// The active page may be given as an id or as a route, so both are compared. The extra names count
// only for the item "platform.my_work": "platform.task_detail" marks that item active, while an
// item "lab.my_work" still needs its own id or route.
bool labNavItemIsActive(const LabNavItem& item, const QString& activePageId) {
    if (activePageId == item.id || activePageId == item.route) return true;
    static const QStringList myWorkPages{"lab.my_work", "platform.task_detail", "/laboratory/my-work", "/my-work"};
    return item.id == QLatin1String("platform.my_work") && myWorkPages.contains(activePageId);
}

// The two My Work ids are listed by name so that they stay in the shell even if their route does
// not start with "/laboratory".
bool labNavItemOpensInShell(const LabNavItem& item) {
    return item.route.startsWith(QLatin1String("/laboratory")) || item.id == QLatin1String("platform.my_work") ||
           item.id == QLatin1String("lab.my_work");
}

// The base class is initialised before the members, so inDrawer is read from params before params
// is moved into params_.
LabSidebar::LabSidebar(LabShellState& state, LabSidebarParams params, QWidget* parent)
    : WorkspaceRail(kExpandedWidth, kCollapsedWidth, params.inDrawer, parent), state_(state), params_(std::move(params)) {
    setObjectName(QStringLiteral("LabSidebar"));
    connect(&state_, &LabShellState::changed, this, &LabSidebar::rebuild);
    // Set before the first rebuild(), so the rail already has its target width when that calls
    // animateWidth().
    setFixedWidth(targetWidth());
    rebuild();
}

// In a drawer the pin and hover states do not matter: the sidebar is expanded there in every case.
bool LabSidebar::isExpanded() const { return params_.inDrawer || state_.isSidebarPinned() || state_.isSidebarHovered(); }

QWidget* LabSidebar::header() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("labSidebarHeader"));
    box->setFixedHeight(64);
    auto* row = design::paddedRow(box, QMargins(12, 8, 12, 8));
    auto* logo = new LabFacilityLogo(state_.facilityLogoBase64(), state_.facilityLogoUrl());
    // The logo toggles the pin too, which leaves the collapsed header a pin control although it
    // has no pin button.
    connect(logo, &QToolButton::clicked, this, [this] { state_.toggleSidebarPin(); });
    // Collapsed, the 68 pixels less 12 on each side leave 44, so only the logo is shown and the
    // title moves into its tooltip.
    if (!isExpanded()) {
        logo->setToolTip(titleOf(state_) + QStringLiteral(" • ") + labText("tooltip_pin_sidebar"));
        row->addWidget(logo, 0, Qt::AlignCenter);
        return box;
    }
    row->addWidget(logo);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(0);
    // Room for one line of text: 260 less 24 for the side margins, the logo, 30 for the pin button
    // and 12 more. A drawer has no pin button, so its text gets those 30 pixels back. The number
    // is worked out here because nothing has been laid out yet when the text is elided.
    const int textWidth = kExpandedWidth - 24 - LabFacilityLogo::kSize - (params_.inDrawer ? 0 : 30) - 12;
    // The last argument is a size in pixels, and 0 keeps the label's own size. The font is settled
    // before the text is measured, as a bold line is cut at another place than a regular one.
    auto addLine = [&](const char* name, const QString& text, bool bold, int pointSize) {
        auto* label = design::plainText(new QLabel);
        label->setObjectName(QString::fromLatin1(name));
        QFont font = label->font();
        font.setBold(bold);
        if (pointSize > 0) font.setPixelSize(pointSize);
        label->setFont(font);
        label->setText(QFontMetrics(font).elidedText(text, Qt::ElideRight, textWidth));
        label->setStyleSheet(
            QStringLiteral("color:%1;").arg((bold ? theme.sidebarForeground : theme.sidebarMutedForeground).name()));
        titles->addWidget(label);
    };
    addLine("labSidebarTitle", titleOf(state_), true, 0);
    const QString organization = state_.organizationName().value_or(QString());
    // With neither a facility nor an organization name, both lines read the laboratory title.
    addLine("labSidebarSubtitle", organization.isEmpty() ? labText("lab_title") : organization, false, 11);
    row->addLayout(titles, 1);
    if (!params_.inDrawer) {
        const bool pinned = state_.isSidebarPinned();
        QToolButton* pin = pinButton(pinned, labText(pinned ? "tooltip_unpin_sidebar" : "tooltip_pin_sidebar"), theme);
        connect(pin, &QToolButton::clicked, this, [this] { state_.toggleSidebarPin(); });
        row->addWidget(pin);
    }
    return box;
}

// Added by rebuild() only outside a drawer and while unpinned, so it only has to offer pinning.
// Collapsed, it stays a bare icon with a tooltip.
QWidget* LabSidebar::footer() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    QToolButton* pin = pinButton(false, labText("tooltip_pin_sidebar"), theme);
    pin->setObjectName(QStringLiteral("labSidebarFooterPin"));
    if (isExpanded()) {
        // Open only because of the hover: offer to keep it open.
        pin->setText(labText("tooltip_pin_sidebar"));
        pin->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        pin->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        pin->setStyleSheet(QStringLiteral("QToolButton{color:%1;border:none;padding:8px;}").arg(theme.sidebarForeground.name()));
    }
    connect(pin, &QToolButton::clicked, this, [this] { state_.toggleSidebarPin(true); });
    return pin;
}

QWidget* LabSidebar::itemRow(const LabNavItem& item) {
    const design::ControlTheme theme = design::controlThemeFor(this);
    const bool active = labNavItemIsActive(item, state_.activePageId());
    const bool expanded = isExpanded();
    auto* button = new QToolButton;
    // Tests find and click an entry by this name, as openFromNavigation() does, so the prefix and
    // the id must stay as they are.
    button->setObjectName(QStringLiteral("labNavItem:") + item.id);
    button->setProperty("active", active);
    button->setAutoRaise(true);
    button->setIcon(design::themedIcon(item.icon, 20, active ? theme.sidebarSelectedIcon : theme.sidebarMutedForeground));
    button->setToolButtonStyle(expanded ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonIconOnly);
    const QString label = labText(item.labelKey);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setFixedHeight(40);
    QFont font = button->font();
    font.setWeight(active ? QFont::DemiBold : QFont::Normal);
    button->setFont(font);
    // The label is elided first and its ampersands doubled afterwards, because a button takes a
    // single '&' as a shortcut mark. "A & B" is measured as it will appear, set as "A && B" and
    // shown as "A & B"; in the other order the extra character would count towards the 188 pixels.
    if (expanded) {
        button->setText(QFontMetrics(font)
                            .elidedText(label, Qt::ElideRight, kExpandedWidth - 72)
                            .replace(QLatin1Char('&'), QStringLiteral("&&")));
    } else {
        button->setToolTip(label);
    }
    // A theme without a selected background marks the active row with its hover background
    // instead.
    const QColor fill = active ? theme.sidebarSelectedBackground.value_or(theme.sidebarHoverBackground) : QColor(Qt::transparent);
    // Both backgrounds are written with their alpha: transparent becomes #00000000, where the
    // short form would give #000000, a solid black.
    button->setStyleSheet(QStringLiteral("QToolButton{background:%1;color:%2;border:none;border-radius:6px;padding:0 10px;}"
                                         "QToolButton:hover{background:%3;}")
                              .arg(fill.name(QColor::HexArgb),
                                   (active ? theme.sidebarSelectedIcon : theme.sidebarForeground).name(),
                                   theme.sidebarHoverBackground.name(QColor::HexArgb)));
    // The click comes long after this call, so the handler keeps its own copy of the item rather
    // than the reference.
    const LabNavItem target = item;
    connect(button, &QToolButton::clicked, this, [this, target] { activate(target); });
    return button;
}

void LabSidebar::activate(const LabNavItem& item) {
    QPointer<LabSidebar> self(this);
    // Copied before navigating, so the callback can still run if the navigation destroys this
    // sidebar and params_ with it.
    const std::function<void()> after = params_.onItemActivated;
    if (labNavItemOpensInShell(item)) {
        state_.navigateTo(item.id);
    } else {
        // The routing is not waited for, so the callback below may run before the other page has
        // appeared.
        fireAndForget(PlatformRoutingService::navigateTo(this, item.route), QStringLiteral("laboratory sidebar route"));
    }
    if (after) after();
}

// Pin, hover, page and language are all read afresh here, so nothing made by an earlier run may be
// kept in a member.
void LabSidebar::rebuild() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    const bool expanded = isExpanded();
    QWidget* body = replaceBody();
    auto* column = design::flushColumn(body, 0);
    column->addWidget(header());
    column->addWidget(divider(theme));

    auto* scroll = design::makeFlatScrollArea();
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The sidebar paints its own background under the list.
    scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget#labSidebarList{background:transparent;}"));
    auto* list = new QWidget;
    list->setObjectName(QStringLiteral("labSidebarList"));
    // Collapsed, 68 less 14 on each side leaves 40 pixels, the same as the fixed height of a row.
    auto* items = design::paddedColumn(list, QMargins(expanded ? 12 : 14, 8, expanded ? 12 : 14, 8), 2);
    auto* home = new design::NuvraSidebarHomeItem(
        expanded,
        [this] {
            // Both callbacks are copied before the first one runs, since going home may destroy
            // the shell and this sidebar. Either may be empty and is then skipped.
            const std::function<void()> back = params_.onBackToLauncher;
            const std::function<void()> after = params_.onItemActivated;
            if (back) back();
            if (after) after();
        },
        params_.homeLabel ? params_.homeLabel() : QString());
    home->setObjectName(QStringLiteral("labSidebarHome"));
    items->addWidget(home);
    items->addSpacing(6);
    items->addWidget(divider(theme));
    for (const LabNavGroup& group : LabNavigationProvider::groups()) {
        // Gathered before anything is drawn, so that a group with no entry to show leaves no
        // heading or line behind. The pointers refer to the group's items and are used only within
        // this pass.
        std::vector<const LabNavItem*> open;
        for (const LabNavItem& item : group.items) {
            // A page not built yet gets no entry.
            if (state_.canOpenItem(item) && !LabPageRegistrar::isPlaceholder(item.id)) open.push_back(&item);
        }
        if (open.empty()) continue;
        if (expanded) {
            auto* heading = design::plainText(new QLabel(labText(group.labelKey).toUpper()));
            heading->setObjectName(QStringLiteral("labNavGroup:") + group.id);
            QFont font = heading->font();
            font.setBold(true);
            font.setPixelSize(11);
            font.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
            heading->setFont(font);
            heading->setContentsMargins(8, 14, 8, 6);
            heading->setStyleSheet(QStringLiteral("color:%1;").arg(theme.sidebarMutedForeground.name()));
            items->addWidget(heading);
        } else {
            items->addSpacing(6);
            QWidget* line = divider(theme);
            // The line stands in for the heading and takes its name, so a group can be found the
            // same way in both widths.
            line->setObjectName(QStringLiteral("labNavGroup:") + group.id);
            items->addWidget(line);
            items->addSpacing(6);
        }
        for (const LabNavItem* item : open) items->addWidget(itemRow(*item));
    }
    // Takes up the spare height, which keeps a short list at the top.
    items->addStretch(1);
    scroll->setWidget(list);
    column->addWidget(scroll, 1);
    // A pinned sidebar is unpinned from its header, and a drawer has no use for a pin, so neither
    // gets the footer.
    if (!params_.inDrawer && !state_.isSidebarPinned())
        column->addWidget(footer(), 0, expanded ? Qt::Alignment() : Qt::AlignHCenter);
    // Laid out at the target width and clipped while the width moves.
    placeBody(Qt::AlignLeading);
    // A widget added to a parent that is already on screen stays hidden until it is shown, as
    // happens with a rebuild after the first.
    body->show();
    animateWidth();
}

// The hover is only stored; isExpanded() reads it back from the state at the next rebuild.
void LabSidebar::hoverChanged(bool over) { state_.setSidebarHovered(over); }

}  // namespace nuvra::lab
