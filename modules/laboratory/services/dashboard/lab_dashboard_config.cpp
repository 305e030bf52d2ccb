/*
 * Reads, writes and copies the settings of the KPI dashboard: card order, visibility and palette.
 * The fixed list of card ids is the base for the rest: reading repairs stored settings against it,
 * and writing uses it to put the visibility flags in a stable order. After a read, each known card
 * stands once in the order and has one flag, whatever the input held.
 */
#include "modules/laboratory/services/dashboard/lab_dashboard_config.h"

namespace nuvra::lab {

// Built on the first call and kept for the life of the program, so the returned reference stays
// valid. Defaults, repairs and written flags follow this order, so moving an id changes them all.
const QStringList& LabDashboardCardIds::all() {
    static const QStringList ids{QStringLiteral("kpis_summary"), QStringLiteral("volume_trend"),
                                 QStringLiteral("status_distribution"), QStringLiteral("test_throughput"),
                                 QStringLiteral("top_tests")};
    return ids;
}

// A new card needs an entry here and in getIcon; without one its raw id is shown as the title key.
QString LabDashboardCardIds::getTitleKey(const QString& id) {
    static const QMap<QString, QString> keys{{QStringLiteral("kpis_summary"), QStringLiteral("analytics_card_kpis")},
                                             {QStringLiteral("volume_trend"), QStringLiteral("analytics_card_volume")},
                                             {QStringLiteral("status_distribution"), QStringLiteral("analytics_card_status")},
                                             {QStringLiteral("test_throughput"), QStringLiteral("analytics_card_throughput")},
                                             {QStringLiteral("top_tests"), QStringLiteral("analytics_card_top_tests")}};
    return keys.value(id, id);
}

QString LabDashboardCardIds::getIcon(const QString& id) {
    static const QMap<QString, QString> glyphs{{QStringLiteral("kpis_summary"), QStringLiteral("speed")},
                                               {QStringLiteral("volume_trend"), QStringLiteral("show_chart")},
                                               {QStringLiteral("status_distribution"), QStringLiteral("pie_chart_outline")},
                                               {QStringLiteral("test_throughput"), QStringLiteral("bar_chart")},
                                               {QStringLiteral("top_tests"), QStringLiteral("table_chart_outlined")}};
    return glyphs.value(id, QStringLiteral("dashboard"));
}

// Shows each card in canonical order; the palette keeps the struct's initial value.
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
            // An entry that is not a string becomes an empty id, which is no known card, so it is
            // dropped like an unknown one. Of repeated ids the first counts: top_tests, nope, 3,
            // kpis_summary, top_tests gives top_tests, kpis_summary.
            const QString card = entry.is_string() ? toQString(entry.get<std::string>()) : QString();
            if (cardIds().contains(card) && !config.cardOrder.contains(card)) config.cardOrder.append(card);
        }
    }
    // Cards the stored order lacks go to the end in canonical order, so a card added later still
    // appears for users with older settings.
    for (const QString& card : cardIds()) {
        if (!config.cardOrder.contains(card)) config.cardOrder.append(card);
    }
    const Json* visibility = findMember(json, "card_visibility");
    // A value of the wrong shape, such as a list, counts as no visibility at all, and the cards
    // stay visible.
    if (visibility != nullptr && !visibility->is_object()) visibility = nullptr;
    for (const QString& card : cardIds()) {
        const Json* shown = visibility != nullptr ? findMember(*visibility, toStdString(card)) : nullptr;
        // Only a real boolean true shows a card that has a value: the text "false", 0 and even 1
        // hide it. Flags of unknown ids are never looked up, so they are lost on reading.
        config.cardVisibility.insert(card, shown == nullptr || shown->is_null() || (shown->is_boolean() && shown->get<bool>()));
    }
    // The palette id is not checked here. An unknown one is kept as it is, and palette() falls
    // back when it looks it up.
    config.paletteId = readText(json, "palette_id", QStringLiteral("high_contrast"));
    return config;
}

Json LabDashboardConfig::toJson() const {
    Json order = Json::array();
    for (const QString& card : cardOrder) order.push_back(toStdString(card));
    Json visibility = Json::object();
    for (const QString& card : cardIds()) {
        if (cardVisibility.contains(card)) visibility[toStdString(card)] = cardVisibility.value(card);
    }
    // Ids outside the canonical list follow in the map's sorted key order.
    for (auto it = cardVisibility.cbegin(); it != cardVisibility.cend(); ++it) {
        if (!cardIds().contains(it.key())) visibility[toStdString(it.key())] = it.value();
    }
    return Json{{"card_order", order}, {"card_visibility", visibility}, {"palette_id", toStdString(paletteId)}};
}

// Each argument replaces its whole field and nullopt keeps it. An empty list or map is a value
// too, so it clears the field.
LabDashboardConfig LabDashboardConfig::copyWith(std::optional<QStringList> order, std::optional<QMap<QString, bool>> visibility,
                                                std::optional<QString> palette) const {
    LabDashboardConfig next = *this;
    if (order) next.cardOrder = std::move(*order);
    if (visibility) next.cardVisibility = std::move(*visibility);
    if (palette) next.paletteId = std::move(*palette);
    return next;
}

bool LabDashboardConfig::isVisible(const QString& id) const { return cardVisibility.value(id, true); }

}  // namespace nuvra::lab
