#pragma once

#include "modules/enterprise_admin/theme/models/theme_view_models.h"

#include <QWidget>

#include <functional>

namespace nuvra {

// One marketplace item: its miniature, name and badges, description,
// figures, the install or clone button and five icon actions. Each control
// hands the item's action name to the page.
class ThemeMarketplaceTile : public QWidget {
    Q_OBJECT
public:
    using ActionHandler = std::function<void(const ThemeMarketplaceItemViewModel& item, const QString& action)>;
    ThemeMarketplaceTile(ThemeMarketplaceItemViewModel item, bool compact, bool canApply, ActionHandler onAction,
                         QWidget* parent = nullptr);

    const ThemeMarketplaceItemViewModel& item() const { return item_; }

private:
    ThemeMarketplaceItemViewModel item_;
};

// The figures line of a tile: the rating with one decimal, the installs and the version.
QString themeMarketplaceRating(double rating);

}  // namespace nuvra
