/*
 * Builds the card of one organization from its JSON: a header, then a box for each facility with a
 * grid of its applications. The constructor makes all widgets once and records each facility box
 * and application card in facilities_ together with a copy of its JSON. Filtering later walks
 * those records and only switches visibility, so no widget is rebuilt for a new query. Button
 * presses leave the card through the callbacks in params_, with the ids copied into each handler.
 * The build methods depend on order, because a facility's record must be the last one in
 * facilities_ while its box is built.
 */
#include "platform/onboarding/nuvra_home_org_card.h"

#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/cards/nuvra_badge.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/localization/localization_extension.h"
#include "platform/localization/record_name.h"
#include "platform/onboarding/application_grid_layout.h"
#include "platform/onboarding/home_view_support.h"
#include "platform/onboarding/model/home_formatters.h"
#include "platform/onboarding/model/home_json.h"
#include "platform/onboarding/model/home_search.h"
#include "platform/onboarding/model/home_summary.h"
#include "platform/onboarding/nuvra_home_logo_tile.h"

#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace nuvra {

namespace {

// Lives as long as the program, so imageOf can return a reference to it when an object has no
// image.
const Json kNull;

// The result refers into `object` or to kNull, so it must not be kept longer than `object`. A tile
// copies it into its own member.
const Json& imageOf(const Json& object) {
    if (const Json* presentation = objectMember(object, "presentation")) {
        if (const Json* image = findMember(*presentation, "imageUrl")) return *image;
    }
    return kNull;
}

// The style is tied to the object name because a plain QFrame rule would also reach the labels
// inside, as QLabel derives from QFrame. The name therefore has to be usable as a style sheet id.
// HexArgb keeps the alpha of translucent borders.
QFrame* borderedBox(const QString& name, const QColor& border, const QColor& fill, double radius, QWidget* parent) {
    auto* box = new QFrame(parent);
    box->setObjectName(name);
    box->setStyleSheet(QStringLiteral("QFrame#%1 { border: 1px solid %2; border-radius: %3px; background: %4; }")
                           .arg(name, border.name(QColor::HexArgb))
                           .arg(radius)
                           .arg(fill.name(QColor::HexArgb)));
    return box;
}

}  // namespace

namespace {

// The record's name kept in the interface language, else its display name.
QString shownRecordTitle(const Json& record) {
    const QString localized = recordName(record, "name");
    // A localized name wins only when it differs from the raw one. With name "North" and
    // display_name "North Clinic", a localized "North" adds nothing, so "North Clinic" is shown; a
    // translated name would be shown instead of both.
    if (!localized.isEmpty() && localized != firstNonEmptyText(record, {"name"})) return localized;
    return firstNonEmptyText(record, {"display_name", "name"});
}

}  // namespace

// A record without a usable name gets the generic translated label, so the header title is not
// left blank. The facility version below does the same with its own label.
QString homeOrganizationTitle(const Json& organization) {
    const QString name = shownRecordTitle(organization);
    return name.isEmpty() ? nuvra::tr(u"labelOrganization") : name;
}

QString homeFacilityTitle(const Json& facility) {
    const QString name = shownRecordTitle(facility);
    return name.isEmpty() ? nuvra::tr(u"facilityCurrent") : name;
}

NuvraHomeOrgCard::NuvraHomeOrgCard(NuvraHomeOrgCardParams params, QWidget* parent) : QWidget(parent), params_(std::move(params)) {
    setObjectName(QStringLiteral("homeOrgCard:") + textOrEmpty(params_.organizationData, "id"));
    // The theme is read from the parent here and from parentWidget() in the build methods, so all
    // parts are drawn from the same source.
    const design::ControlTheme theme = homeTheme(parent);
    design::NuvraCardParams card;
    card.style.variant = design::NuvraCardVariant::raised;
    card.style.elevation = 1;
    card.style.backgroundColor = theme.cardBackground;
    card.margin = QMargins(0, 0, 0, int(theme.spacing.md));
    auto* layout = design::flushColumn(this);
    auto* content = new QWidget;
    layout->addWidget(new design::NuvraCard(content, card, this));

    auto* column = design::flushColumn(content, int(theme.spacing.sm));
    column->addWidget(buildHeader(content));
    const std::vector<const Json*> facilities = objectEntries(params_.organizationData, "facilities");
    // The divider depends on the list itself being non-empty, while the boxes come from
    // objectEntries. An organization without facilities ends after its header.
    if (const Json* list = listMember(params_.organizationData, "facilities"); list != nullptr && !list->empty()) {
        auto* divider = new QFrame(content);
        divider->setFrameShape(QFrame::HLine);
        divider->setStyleSheet(QStringLiteral("color: %1;").arg(theme.border.name()));
        column->addWidget(divider);
        for (const Json* facility : facilities) {
            // The record goes in before its box exists, since buildFacility appends each
            // application card to facilities_.back(). Pushing it afterwards would put the cards in
            // the previous facility's record, or read back() of an empty vector for the first one.
            facilities_.push_back({nullptr, *facility, {}});
            facilities_.back().box = buildFacility(*facility, content);
            column->addWidget(facilities_.back().box);
        }
    }
}

// A match on a higher level keeps everything below it. If neither the organization nor the
// facility matches but one of three applications does, the facility box stays with that one card
// and the other two are hidden. The work starts from the stored records each time, so a wider
// query brings hidden cards back.
bool NuvraHomeOrgCard::applyFilter(const QString& query) {
    const bool whole = homeOrganizationMatches(params_.organizationData, query);
    bool anyShown = false;
    for (FacilityView& view : facilities_) {
        const bool wholeFacility = whole || homeFacilityMatches(view.facility, query);
        bool appShown = false;
        for (auto& [card, application] : view.applications) {
            const bool shown = wholeFacility || homeApplicationMatches(application, query);
            card->setVisible(shown);
            appShown = appShown || shown;
        }
        const bool facilityShown = wholeFacility || appShown;
        view.box->setVisible(facilityShown);
        anyShown = anyShown || facilityShown;
    }
    // An organization that matches by itself counts as shown even when it has no facilities.
    // Hiding the card on false is left to the caller.
    return whole || anyShown;
}

// Lays out the logo, a text column and, for those who may manage the organization, two buttons.
// The code and role lines are left out when their text is empty, so they take no space.
QWidget* NuvraHomeOrgCard::buildHeader(QWidget* parent) {
    const design::ControlTheme theme = homeTheme(parentWidget());
    const Json& org = params_.organizationData;
    const QString orgId = textOrEmpty(org, "id");
    auto* header = new QWidget(parent);
    auto* row = design::flushRow(header, int(theme.spacing.md));
    row->addWidget(new NuvraHomeLogoTile(QStringLiteral("business"), imageOf(org), 42, header), 0, Qt::AlignTop);

    auto* text = new QVBoxLayout;
    text->setSpacing(2);
    auto* chips = new QHBoxLayout;
    chips->setSpacing(int(theme.spacing.sm));
    chips->addWidget(homeChip(nuvra::tr(u"labelOrganization"), theme.primary, theme, header));
    const QString code = textOrEmpty(org, "code");
    if (!code.isEmpty()) chips->addWidget(homeLabel(code, homeFont(theme, 12), theme.muted, header));
    chips->addStretch(1);
    text->addLayout(chips);
    auto* title = homeLabel(homeOrganizationTitle(org), homeFont(theme, 17, 700), theme.onSurface, header);
    title->setObjectName(QStringLiteral("homeOrgTitle"));
    text->addWidget(title);
    const QString role = nuvraHomeLocalizeRole(textOrEmpty(org, "roleTitle"));
    if (!role.isEmpty()) {
        text->addWidget(
            homeLabel(nuvra::tr(u"labelYourRole", {{QStringLiteral("role"), role}}), homeFont(theme, 12), theme.muted, header));
    }
    row->addLayout(text, 1);

    // Both management buttons hang on this one check and act on the organization's id.
    if (canManageOrganization(org)) {
        design::NuvraIconButtonParams add;
        add.icon = QStringLiteral("add_location_alt_outlined");
        add.tooltip = nuvra::tr(u"btnCreateFacility");
        // The handler owns copies of the callback and the id, because the local orgId is gone by
        // the time of a press. An unset callback makes the press do nothing.
        add.onPressed = [callback = params_.onCreateFacility, orgId] {
            if (callback) callback(orgId);
        };
        auto* addButton = new design::NuvraIconButton(add, header);
        addButton->setObjectName(QStringLiteral("btnCreateFacility"));
        row->addWidget(addButton, 0, Qt::AlignTop);
        design::NuvraButtonParams manage;
        manage.label = nuvra::tr(u"btnManageOrg");
        manage.variant = design::NuvraButtonVariant::outlined;
        manage.isCompact = true;
        manage.onPressed = [callback = params_.onManageOrganization, orgId] {
            if (callback) callback(orgId);
        };
        auto* manageButton = new design::NuvraButton(manage, header);
        manageButton->setObjectName(QStringLiteral("btnManageOrg"));
        row->addWidget(manageButton, 0, Qt::AlignTop);
    }
    return header;
}

QWidget* NuvraHomeOrgCard::buildFacility(const Json& facility, QWidget* parent) {
    const design::ControlTheme theme = homeTheme(parentWidget());
    const QString facilityId = textOrEmpty(facility, "id");
    // With no active facility set, no box is marked. Otherwise the one with the equal id gets the
    // primary border, the property and the badge.
    const bool active = params_.activeFacilityId && *params_.activeFacilityId == facilityId;
    auto* box =
        borderedBox(QStringLiteral("homeFacility_") + QString::number(qHash(facilityId)),
                    active ? theme.primary : withAlpha(theme.outlineVariant, 140), theme.cardBackground, theme.radius.md, parent);
    box->setProperty("facilityId", facilityId);
    box->setProperty("isActiveFacility", active);
    auto* column = design::paddedColumn(
        box, QMargins(int(theme.spacing.md), int(theme.spacing.sm), int(theme.spacing.md), int(theme.spacing.md)),
        int(theme.spacing.sm));

    auto* row = new QHBoxLayout;
    row->setSpacing(int(theme.spacing.sm));
    row->addWidget(new NuvraHomeLogoTile(QStringLiteral("storefront"), imageOf(facility), 34, box), 0, Qt::AlignTop);
    auto* text = new QVBoxLayout;
    text->setSpacing(2);
    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(int(theme.spacing.sm));
    titleRow->addWidget(homeChip(nuvra::tr(u"labelFacility"), theme.primary, theme, box));
    const QString facilityName = homeFacilityTitle(facility);
    titleRow->addWidget(homeLabel(facilityName, homeFont(theme, 15, 700), theme.onSurface, box));
    if (active) {
        auto* badge = new design::NuvraBadge(nuvra::tr(u"badgeActiveNow"), design::NuvraBadgeVariant::success, box);
        badge->setObjectName(QStringLiteral("badgeActiveNow"));
        titleRow->addWidget(badge);
    }
    titleRow->addStretch(1);
    text->addLayout(titleRow);
    const QString unit = nuvraHomeLocalizeUnitType(textOrEmpty(facility, "unit_type"));
    if (!unit.isEmpty()) text->addWidget(homeLabel(unit, homeFont(theme, 12), theme.muted, box));
    row->addLayout(text, 1);
    if (const Json* portal = objectMember(facility, "portal")) {
        const Json* available = findMember(*portal, "available");
        // Only a JSON boolean true offers the portal. The string "true" or the number 1 does not,
        // and the type check keeps get<bool> from throwing on them.
        if (available != nullptr && available->is_boolean() && available->get<bool>()) {
            design::NuvraButtonParams open;
            open.label = nuvra::tr(u"btnFacilityPortal");
            open.variant = design::NuvraButtonVariant::text;
            open.isCompact = true;
            open.onPressed = [callback = params_.onOpenPortal, slug = textOrEmpty(*portal, "slug")] {
                if (callback) callback(slug);
            };
            auto* portalButton = new design::NuvraButton(open, box);
            portalButton->setObjectName(QStringLiteral("btnFacilityPortal"));
            row->addWidget(portalButton, 0, Qt::AlignTop);
        }
    }
    column->addLayout(row);

    std::vector<const Json*> applications = objectEntries(facility, "applications");
    if (params_.opensApplication) {
        // Drops pointers from the local list only; the organization's data stays as it was. This
        // runs before the empty check, so a facility whose applications are all refused shows the
        // same message as one that has none.
        std::erase_if(applications, [this](const Json* app) { return !params_.opensApplication(*app); });
    }
    if (applications.empty()) {
        auto* none = homeLabel(nuvra::tr(u"emptyNoAssignedApps"), homeFont(theme, 12), theme.muted, box);
        none->setObjectName(QStringLiteral("emptyNoAssignedApps"));
        column->addWidget(none);
    } else {
        auto* grid = new QWidget(box);
        grid->setObjectName(QStringLiteral("homeApplicationGrid"));
        auto* layout = new ApplicationGridLayout(int(theme.spacing.xs), int(theme.spacing.sm), grid);
        for (const Json* app : applications) {
            // The card is created inside the grid, then recorded for applyFilter along with its
            // JSON, then given to the layout. The record it joins is the one the constructor has
            // just pushed.
            QWidget* card = buildApplication(*app, facility, facilityName, grid);
            facilities_.back().applications.emplace_back(card, *app);
            layout->addWidget(card);
        }
        column->addWidget(grid);
    }
    return box;
}

// Builds one application card: icon, name, facility line and open button. The facility name is
// passed in ready made, so it reads the same as the title of the box around it.
QWidget* NuvraHomeOrgCard::buildApplication(const Json& application, const Json& facility, const QString& facilityName,
                                            QWidget* parent) {
    const design::ControlTheme theme = homeTheme(parentWidget());
    const QString assignmentId = textOrEmpty(application, "assignment_id");
    // These cards can share one object name because their style is the same. The assignmentId
    // property and the button's object name tell them apart.
    auto* card = borderedBox(QStringLiteral("homeApplicationCard"), withAlpha(theme.outlineVariant, 140), theme.cardBackground,
                             theme.radius.md, parent);
    card->setProperty("assignmentId", assignmentId);
    auto* row = design::paddedRow(
        card, QMargins(int(theme.spacing.sm), int(theme.spacing.sm), int(theme.spacing.sm), int(theme.spacing.sm)),
        int(theme.spacing.sm));

    auto* icon = new design::IconView(card);
    icon->setIcon(nuvraHomeIconForApplication(textOrEmpty(application, "application_code")), 18, theme.primary);
    icon->setDisc(withAlpha(theme.primary, 28), 8);
    row->addWidget(icon, 0, Qt::AlignVCenter);

    auto* text = new QVBoxLayout;
    text->setSpacing(0);
    auto* name = homeLabel(firstNonEmptyText(application, {"display_name", "application_code"}), homeFont(theme, 14, 600),
                           theme.onSurface, card);
    name->setWordWrap(true);
    text->addWidget(name);
    auto* where = homeLabel(nuvra::tr(u"appOpenInFacility", {{QStringLiteral("facility"), facilityName}}), homeFont(theme, 11),
                            theme.muted, card);
    where->setWordWrap(true);
    text->addWidget(where);
    row->addLayout(text, 1);

    // The request is complete before the button is made, and the handler keeps its own copy. A
    // press therefore does not depend on the JSON references passed to this method.
    HomeLaunchRequest request{textOrEmpty(params_.organizationData, "id"), textOrEmpty(facility, "id"), assignmentId,
                              presentText(application, "workspace_route")};
    design::NuvraButtonParams open;
    open.label = nuvra::tr(u"btnOpenApp");
    // The forward arrow points along the reading direction.
    const bool rtl =
        (parentWidget() != nullptr ? parentWidget()->layoutDirection() : QGuiApplication::layoutDirection()) == Qt::RightToLeft;
    open.icon = rtl ? QStringLiteral("arrow_back_rounded") : QStringLiteral("arrow_forward_rounded");
    open.isCompact = true;
    // Only the card being launched shows progress. With isLaunching true and launchingAssignmentId
    // "a7", the button of "a7" is loading, and the others are not loading but have no handler
    // either.
    open.isLoading = params_.isLaunching && params_.launchingAssignmentId && *params_.launchingAssignmentId == assignmentId;
    // While a launch runs, no button gets a handler, so a second launch cannot start from here.
    // This is decided at build time: a change of the launch state needs a new card.
    if (!params_.isLaunching) {
        open.onPressed = [callback = params_.onLaunch, request] {
            if (callback) callback(request);
        };
    }
    auto* button = new design::NuvraButton(open, card);
    button->setObjectName(QStringLiteral("btnOpenApp:") + assignmentId);
    row->addWidget(button, 0, Qt::AlignVCenter);
    return card;
}

}  // namespace nuvra
