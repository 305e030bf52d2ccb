#pragma once

#include "modules/enterprise_admin/theme/models/theme_filter.h"
#include "modules/enterprise_admin/theme/models/theme_view_models.h"
#include "modules/enterprise_admin/theme/presentation/shared/theme_width_aware_page.h"

#include <QCoro/QCoroTask>

#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QScrollArea;
class QStackedWidget;
class QTabBar;
class QVBoxLayout;

namespace nuvra {

class ThemeMarketplaceTile;
class ThemeStudioService;

namespace design {
template <typename T>
class NuvraDropdown;
class NuvraSearchBox;
}  // namespace design

// The marketplace's tabs, in order.
enum class ThemeMarketplaceTab { official, enterprise, community, imported, installed };
// Whether an item is listed on a tab.
bool themeMarketplaceTabKeeps(const ThemeMarketplaceItemViewModel& item, ThemeMarketplaceTab tab);

// Every theme package of the tenant as a marketplace: five tabs, a search, a
// sort and one tile per theme with its actions.
class ThemeMarketplacePage : public ThemeWidthAwarePage {
    Q_OBJECT
public:
    explicit ThemeMarketplacePage(std::shared_ptr<ThemeStudioService> studio, QWidget* parent = nullptr);
    ~ThemeMarketplacePage() override;

    enum class Content { loading, failed, done };
    Content content() const { return content_; }
    const ThemeFilter& filter() const { return filter_; }
    const ThemeSort& sort() const { return sort_; }
    // The items of the last load on the current tab.
    const std::vector<ThemeMarketplaceItemViewModel>& shownItems() const { return shown_; }
    std::vector<ThemeMarketplaceTile*> tiles() const;
    QTabBar* tabs() const { return tabs_; }
    design::NuvraSearchBox* searchBox() const { return search_; }
    design::NuvraDropdown<ThemeSortField>* sortChoice() const { return sortChoice_; }
    QLabel* errorText() const { return errorText_; }
    QLabel* emptyText() const { return emptyText_; }
    // The last load has ended (and the actions before it).
    bool isSettled() const { return loadsEnded_ == generation_; }

    void reload();
    void handleAction(const ThemeMarketplaceItemViewModel& item, const QString& action);

private:
    QCoro::Task<> load(quint64 generation);
    QCoro::Task<> runAction(ThemeMarketplaceItemViewModel item, QString action);
    QCoro::Task<> applyLive(ThemeMarketplaceItemViewModel item);
    void drawTiles();
    void drawSort();
    void arrange(bool compact) override;
    void restyle();

    std::shared_ptr<ThemeStudioService> studio_;
    ThemeFilter filter_;
    ThemeSort sort_{ThemeSortField::installCount, ThemeSortDirection::descending};
    std::vector<ThemeMarketplaceItemViewModel> loaded_;
    std::vector<ThemeMarketplaceItemViewModel> shown_;
    quint64 generation_ = 0;
    quint64 loadsEnded_ = 0;
    Content content_ = Content::loading;

    QScrollArea* bodyScroll_;
    QTabBar* tabs_;
    QWidget* toolbar_;
    design::NuvraSearchBox* search_;
    design::NuvraDropdown<ThemeSortField>* sortChoice_;
    QStackedWidget* listStack_;
    QWidget* loading_;
    QWidget* failed_;
    QLabel* errorText_;
    QLabel* emptyText_;
    QScrollArea* listScroll_;
    QWidget* list_;
    QVBoxLayout* listColumn_;
};

}  // namespace nuvra
