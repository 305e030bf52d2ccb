// One installed application as a card of the narrow layout.

#include "modules/enterprise_admin/integration/localization_adapter.h"
#include "modules/enterprise_admin/security/presentation/applications/app_registry_widgets.h"
#include "modules/enterprise_admin/security/presentation/applications/application_registry_rules.h"
#include "modules/enterprise_admin/security/presentation/applications/applications_registry_page.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace nuvra {

using namespace app_registry;

// Assembles the card from top to bottom: avatar, names and menu, then the wrapping pills, then the
// facility count. It reads its colours from the page's theme on each call, so a card built earlier
// keeps the colours of its time.
QWidget* ApplicationsRegistryPage::buildApplicationCard(QWidget* parent, const ApplicationRegistryDTO& app) {
    const design::ControlTheme theme = design::controlThemeFor(this);
    // One tone marks the kind of application and is used for both the avatar and the catalog pill,
    // so the two agree.
    const QColor tone = app.isPlatformCatalog() ? theme.primary : theme.secondary;
    // The body starts without a parent and is handed to the card at the end, together with the
    // parent that the card itself gets.
    auto* body = new QWidget;
    auto* column = design::flushColumn(body, 8);

    auto* top = new QHBoxLayout;
    top->addWidget(glyphAvatar(resolveAppIcon(app.icon), tone, body), 0, Qt::AlignTop);
    auto* names = new QVBoxLayout;
    QLabel* name = textLabel(localizedName(app.nameAr, app.nameEn), body, true, 15);
    name->setWordWrap(true);
    // Caps a wrapped name at two lines plus 2 pixels: with a line spacing of 20 the limit is 42,
    // and text beyond that is cut off.
    name->setMaximumHeight(name->fontMetrics().lineSpacing() * 2 + 2);
    names->addWidget(name);
    names->addWidget(
        textLabel(eaTr(QStringLiteral("lblCodeScreens"),
                       {{QStringLiteral("code"), app.code}, {QStringLiteral("count"), QString::number(app.screensCount)}}),
                  body, false, 12, theme.textSecondary));
    // The stretch gives the names the spare width, while the avatar and the menu button keep their
    // own.
    top->addLayout(names, 1);
    top->addWidget(menuButton(app, body), 0, Qt::AlignTop);
    column->addLayout(top);

    auto* chips = new QWidget(body);
    auto* flow = new design::FlowLayout(chips);
    flow->setContentsMargins(0, 0, 0, 0);
    const LabelText status = statusLabel(app);
    // Any status other than active takes the info colour, so the pill's text has to tell those
    // apart.
    flow->addWidget(pill(eaText(status.key, status.fallback), app.isActive() ? theme.success : theme.info, chips));
    flow->addWidget(pill(app.isPlatformCatalog() ? eaText("optPlatformCatalog") : eaText("optStudio"), tone, chips));
    // Without this test an application with no category would show an empty coloured pill.
    if (!app.category.isEmpty()) flow->addWidget(pill(app.category, theme.textSecondary, chips));
    flow->addWidget(pill(QStringLiteral("v") + app.version, theme.textSecondary, chips, true));
    column->addWidget(chips);

    auto* bottom = new QHBoxLayout;
    auto* city = new design::IconView(body);
    city->setIcon(QStringLiteral("location_city"), 16, theme.textSecondary);
    bottom->addWidget(city);
    bottom->addWidget(textLabel(
        eaTr(QStringLiteral("lblFacilityCount"), {{QStringLiteral("count"), QString::number(app.facilityAssignmentsCount)}}),
        body, false, 12, theme.textSecondary));
    // Takes up the rest of the row, so the icon and the count stay together at its start.
    bottom->addStretch();
    column->addLayout(bottom);

    design::NuvraCardParams card;
    card.style.variant = design::NuvraCardVariant::raised;
    auto* shown = new design::NuvraCard(body, card, parent);
    // The code makes the name distinct among cards: code "lab" gives "appCard:lab".
    shown->setObjectName(QStringLiteral("appCard:") + app.code);
    return shown;
}

}  // namespace nuvra
