/*
 * Copies each tile's figures into card parameters and hands them to the card at the same index.
 */
#include "modules/enterprise_admin/security/presentation/registry_kpi_tiles.h"

namespace nuvra::registry_kit {

void renderKpiTiles(std::span<design::NuvraKpiCard* const> cards, std::span<const RegistryKpiTile> tiles) {
    // Only the number of tiles bounds the loop, so there must be at least as many cards.
    for (size_t i = 0; i < tiles.size(); ++i) {
        design::NuvraKpiCardParams params;
        params.label = tiles[i].label;
        params.caption = tiles[i].caption;
        params.value = QString::number(tiles[i].value);
        params.icon = QString::fromLatin1(tiles[i].icon);
        params.accent = tiles[i].accent;
        params.onTap = tiles[i].onTap;
        params.highlighted = tiles[i].highlighted;
        cards[i]->setParams(std::move(params));
    }
}

}  // namespace nuvra::registry_kit
