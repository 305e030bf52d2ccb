#pragma once

#include "platform/design_system/components/lookup/nuvra_lookup_types.h"

#include <QRect>

class QPainter;

namespace nuvra::design {

struct ControlTheme;

// What one list entry of a lookup shows, read from the adapter.
struct LookupTileLook {
    QString title;
    std::optional<QString> subtitle;
    std::optional<QString> icon;
    std::optional<QString> badge;
    bool enabled = true;
    bool selected = false;
    bool highlighted = false;
    bool hovered = false;
};

template <typename T>
LookupTileLook lookupTileLook(const NuvraLookupPresentationAdapter<T>& adapter, const T& item, bool selected, bool highlighted) {
    return {adapter.title(item),
            adapter.subtitle(item),
            adapter.icon(item),
            adapter.badge(item),
            adapter.isEnabled(item),
            selected,
            highlighted,
            false};
}

inline constexpr int kLookupTileHeight = 56;
inline constexpr int kLookupTileTitleOnlyHeight = 44;

int lookupTileHeight(const LookupTileLook& look);
// The background: primary at 8 % while highlighted and enabled, else at 4 %
// while selected, else none (a hover tint on enabled tiles only).
std::optional<QColor> lookupTileBackground(const LookupTileLook& look, const ControlTheme& theme);
void paintLookupTile(QPainter& painter, const QRect& rect, const LookupTileLook& look, const ControlTheme& theme,
                     Qt::LayoutDirection direction);

}  // namespace nuvra::design

#include <QMetaType>
Q_DECLARE_METATYPE(nuvra::design::LookupTileLook)
