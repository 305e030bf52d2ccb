#pragma once

#include "modules/enterprise_admin/document_registry/presentation/shared/registry_hub_page.h"
#include "modules/enterprise_admin/document_registry/presentation/shared/registry_row_list.h"

#include <QPointer>
#include <QString>

#include <functional>

namespace nuvra {

// A numbering registry page that keeps its `State` and lists its `Item`s,
// keyed by their ids, as rows (and as cards where the state has a table
// view choice).
template <typename State, typename Item>
class RegistryHubPageOf : public RegistryHubPage {
public:
    const State& state() const { return state_; }
    // The rows view, or the cards view, while it shows.
    RegistryRowList* rowsView() const { return showsCards() ? nullptr : list_.view(); }
    RegistryRowList* cardsView() const { return showsCards() ? list_.view() : nullptr; }

protected:
    // The rows view is `rowsName`, each row made by `buildRow`.
    RegistryHubPageOf(const QString& objectName, QString tenantId, QWidget* parent, QString rowsName,
                      typename RegistryRows<Item>::BuildItem buildRow)
        : RegistryHubPage(objectName, std::move(tenantId), parent),
          list_(
              std::move(rowsName), [](const Item& item) { return item.id; }, std::move(buildRow), this) {}

    RegistryHubState& hub() override { return state_; }

    State state_;
    RegistryRows<Item> list_;

private:
    bool showsCards() const {
        if constexpr (requires { state_.tableView; }) {
            return !state_.tableView;
        } else {
            return false;
        }
    }
};

// Rows made by `build`, whose action runs `act` on the chosen item while
// `page` is still there.
template <typename Item, typename Page, typename Build, typename Act>
typename RegistryRows<Item>::BuildItem rowsActingOn(Page* page, Build build, Act act) {
    return [page, build, act](const Item& item, QWidget* parent) {
        QPointer<Page> self(page);
        return build(
            item,
            [self, act](const Item& chosen) {
                if (self) act(*self, chosen);
            },
            parent);
    };
}

}  // namespace nuvra
