/*
 * Turns widths, a dashboard configuration and optional figures into layout choices and display
 * text, keeping no state between calls. Cards go through two steps: labVisibleCards filters the
 * configured order, and labRowSlots groups what is left into rows. Filtering has to come first,
 * because the grouping looks only at neighbours and would pair a card with one that is not drawn.
 * Figures arrive as optionals, so an absent value stays distinct from a real zero.
 */
#include "modules/laboratory/presentation/reporting/lab_analytics_layout.h"

namespace nuvra::lab {
namespace {

const QString kTilesCard = QStringLiteral("kpis_summary");

QString oneDecimalText(double value) { return QString::number(value, 'f', 1); }

}  // namespace

LabTileGrid labAnalyticsTileGrid(int width) {
    if (width >= 1150) return {6, 1.5};
    if (width > 650) return {3, 1.6};
    return {2, width < 400 ? 1.55 : 1.65};
}

QStringList labVisibleCards(const LabDashboardConfig& config) {
    QStringList cards;
    for (const QString& id : config.cardOrder) {
        if (config.isVisible(id) && LabDashboardCardIds::all().contains(id)) cards.append(id);
    }
    return cards;
}

std::vector<QStringList> labRowSlots(const QStringList& visibleCards, int width) {
    std::vector<QStringList> rows;
    for (qsizetype i = 0; i < visibleCards.size(); ++i) {
        const QString& id = visibleCards[i];
        // The bound on i + 1 is tested before the neighbour is read, so the last card never
        // indexes past the end and takes a row alone.
        const bool pairs = width >= 960 && id != kTilesCard && i + 1 < visibleCards.size() && visibleCards[i + 1] != kTilesCard;
        if (pairs) {
            rows.push_back({id, visibleCards[i + 1]});
            // The neighbour is already placed; without this step it would also start the next row.
            ++i;
        } else {
            rows.push_back({id});
        }
    }
    return rows;
}

bool labSlotSideBySide(int slotWidth) { return slotWidth >= 900; }

std::optional<QString> labChangeBadgeText(std::optional<double> change) {
    if (!change) return std::nullopt;
    return (*change >= 0 ? QStringLiteral("+") : QString()) + oneDecimalText(*change) + QLatin1Char('%');
}

design::NuvraKpiAccent labMetricAccent(const QString& metricKey, std::optional<double> change) {
    using design::NuvraKpiAccent;
    // A rise is the bad direction for rejections and a fall for compliance; zero or no change
    // keeps the milder accent.
    if (metricKey == QLatin1String("sample_rejection_rate"))
        return change && *change > 0 ? NuvraKpiAccent::danger : NuvraKpiAccent::warning;
    if (metricKey == QLatin1String("sla_compliance_rate"))
        return change && *change < 0 ? NuvraKpiAccent::warning : NuvraKpiAccent::success;
    if (metricKey == QLatin1String("median_tat_hours") || metricKey == QLatin1String("p90_tat_hours"))
        return NuvraKpiAccent::info;
    return NuvraKpiAccent::primary;
}

QString labHoursText(std::optional<double> hours) {
    return hours ? oneDecimalText(*hours) + QLatin1Char('h') : QStringLiteral("—");
}

QString labPercentText(std::optional<double> percent) {
    return percent ? oneDecimalText(*percent) + QLatin1Char('%') : QStringLiteral("—");
}

QString labTestDisplayName(const LabTestPerformanceDTO& test, const QString& language) {
    if (language == QLatin1String("ar") && !test.nameAr.isEmpty()) return test.nameAr;
    if (!test.nameEn.isEmpty()) return test.nameEn;
    return test.code;
}

}  // namespace nuvra::lab
