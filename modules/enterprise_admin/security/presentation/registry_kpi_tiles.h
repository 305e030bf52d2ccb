#pragma once

#include "platform/design_system/components/dashboard/nuvra_kpi_card.h"

#include <QString>

#include <functional>
#include <span>

namespace nuvra::registry_kit {

// What one figure tile of a registry shows and what a tap on it does.
struct RegistryKpiTile {
    QString label;
    QString caption;
    qint64 value = 0;
    const char* icon = "";
    design::NuvraKpiAccent accent = design::NuvraKpiAccent::primary;
    std::function<void()> onTap;
    bool highlighted = false;
};

// Gives each card its tile, in order (as many tiles as cards).
void renderKpiTiles(std::span<design::NuvraKpiCard* const> cards, std::span<const RegistryKpiTile> tiles);

}  // namespace nuvra::registry_kit
