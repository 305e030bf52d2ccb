/*
 * Loads the facility statistics and shows them as four figure cards above a list of recent
 * facilities. The constructor starts the load, loadStats() passes the request and a storing
 * callback to the base class's loadWith, and buildLoaded() renders what was stored in stats_. The
 * two helpers at the top provide the raised cards, used both for the figures and for the recent
 * lines.
 */
#include "modules/facilities/presentation/facility_dashboard_page.h"

#include "modules/facilities/integration/facilities_facade.h"
#include "modules/facilities/presentation/facility_page_states.h"
#include "modules/facilities/presentation/facility_registry_rules.h"
#include "platform/common/async.h"
#include "platform/common/error_text.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/icon_view.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace nuvra::facilities {

using namespace design;

namespace {

QWidget* raised(QWidget* body) {
    NuvraCardParams card;
    card.style.variant = NuvraCardVariant::raised;
    return new NuvraCard(body, card);
}

// The object name goes on the number label and not on the card, so a lookup by that name reaches
// the displayed figure directly.
QWidget* figureCard(const char* icon, qint64 value, const char* labelKey, const char* objectName) {
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    auto* glyph = new IconView;
    // No widget is at hand to ask for a theme, hence the null argument; the colour is picked while
    // the card is being built.
    glyph->setIcon(QString::fromLatin1(icon), 28, controlThemeFor(nullptr).primary);
    column->addWidget(glyph);
    QLabel* number = facilityTextLabel(QString::number(value), 8, true);
    number->setObjectName(QString::fromLatin1(objectName));
    column->addWidget(number);
    column->addWidget(facilityTextLabel(facTr(QString::fromLatin1(labelKey))));
    return raised(body);
}

}  // namespace

FacilityDashboardPage::FacilityDashboardPage(QWidget* parent)
    : FacilityLoadedPage(QStringLiteral("facilityDashboardPage"), QStringLiteral("facility stats retry"), parent) {
    // Started detached, since a constructor cannot wait for the result.
    fireAndForget(loadStats(), QStringLiteral("facility stats"));
}

// Hands on the task of loadWith without being a coroutine. The second callable moves the result
// into stats_, replacing the figures of an earlier load.
QCoro::Task<> FacilityDashboardPage::loadStats() {
    return loadWith<FacilityStatsDTO>([] { return FacilitiesFacade::instance().facilityService().getStats(); },
                                      [this](FacilityStatsDTO loaded) { stats_ = std::move(loaded); });
}

QWidget* FacilityDashboardPage::buildLoaded() const {
    // Copies the statistics, falling back to a default-made record when none are stored, so the
    // method can build a page without first checking stats_.
    const FacilityStatsDTO stats = stats_.value_or(FacilityStatsDTO{});
    auto* scroll = design::makeFlatScrollArea();
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->addWidget(facilityTextLabel(facTr(QStringLiteral("titleFacilityDashboard")), 6, true));
    auto* figures = new QHBoxLayout;
    figures->addWidget(figureCard("apartment", stats.totalFacilities, "lblTotalFacilities", "figureTotal"));
    figures->addWidget(figureCard("check_circle", stats.activeFacilities, "lblActiveFacilities", "figureActive"));
    figures->addWidget(figureCard("hourglass_empty", stats.pendingFacilities, "lblPendingFacilities", "figurePending"));
    figures->addWidget(figureCard("group", stats.totalAssignedUsers, "lblTotalAssignedUsers", "figureUsers"));
    column->addLayout(figures);
    column->addWidget(facilityTextLabel(facTr(QStringLiteral("lblRecentFacilities")), 3, true));
    // Stays in the page even without recent facilities, so the heading above then stands over an
    // empty area.
    auto* recent = new QWidget;
    recent->setObjectName(QStringLiteral("recentFacilities"));
    auto* lines = new QVBoxLayout(recent);
    // Shows as many facilities as the statistics contain, in their given order; no limit is
    // applied here.
    for (const FacilityDTO& facility : stats.recentFacilities) {
        auto* line = new QWidget;
        line->setObjectName(QStringLiteral("recentFacility"));
        auto* row = new QHBoxLayout(line);
        auto* texts = new QVBoxLayout;
        texts->addWidget(facilityTextLabel(facility.shownName(), 0, true));
        // Code "F-12" and type "Clinic" read "F-12 • Clinic". The separator is added regardless,
        // so an empty type leaves "F-12 • ".
        texts->addWidget(facilityTextLabel(facility.code + QStringLiteral(" • ") + facility.type));
        row->addLayout(texts, 1);
        row->addWidget(facilityTextLabel(facility.status));
        // Each facility gets a card of its own, which is why the surrounding container is added to
        // the column without one.
        lines->addWidget(raised(line));
    }
    column->addWidget(recent);
    column->addStretch();
    scroll->setWidget(body);
    return scroll;
}

}  // namespace nuvra::facilities
