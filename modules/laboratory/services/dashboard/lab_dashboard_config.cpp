#include "modules/laboratory/services/dashboard/lab_dashboard_config.h"

namespace nuvra::lab {

const QStringList& LabDashboardConfig::cardIds() {
    static const QStringList ids{QStringLiteral("kpis_summary"), QStringLiteral("volume_trend"),
                                 QStringLiteral("status_distribution"), QStringLiteral("test_throughput"),
                                 QStringLiteral("top_tests")};
    return ids;
}

LabDashboardConfig LabDashboardConfig::defaultConfig() {
    LabDashboardConfig config;
    config.cardOrder = cardIds();
    for (const QString& card : cardIds()) config.cardVisibility.insert(card, true);
    return config;
}

LabDashboardConfig LabDashboardConfig::fromJson(const Json& json) {
    LabDashboardConfig config;
    if (const Json* order = findMember(json, "card_order"); order != nullptr && order->is_array()) {
        for (const Json& entry : *order) {
            const QString card = entry.is_string() ? toQString(entry.get<std::string>()) : QString();
            if (cardIds().contains(card) && !config.cardOrder.contains(card)) config.cardOrder.append(card);
        }
    }
    for (const QString& card : cardIds()) {
        if (!config.cardOrder.contains(card)) config.cardOrder.append(card);
    }
    const Json* visibility = findMember(json, "card_visibility");
    for (const QString& card : cardIds()) {
        const Json* shown = visibility != nullptr ? findMember(*visibility, toStdString(card)) : nullptr;
        config.cardVisibility.insert(card, shown == nullptr || !shown->is_boolean() || shown->get<bool>());
    }
    if (const Json* palette = findMember(json, "palette_id"); palette != nullptr && palette->is_string()) {
        config.paletteId = toQString(palette->get<std::string>());
    }
    return config;
}

Json LabDashboardConfig::toJson() const {
    Json order = Json::array();
    for (const QString& card : cardOrder) order.push_back(toStdString(card));
    Json visibility = Json::object();
    for (auto it = cardVisibility.cbegin(); it != cardVisibility.cend(); ++it) visibility[toStdString(it.key())] = it.value();
    return Json{{"card_order", order}, {"card_visibility", visibility}, {"palette_id", toStdString(paletteId)}};
}

}  // namespace nuvra::lab
