#pragma once

#include "modules/enterprise_admin/document_registry/presentation/shared/registry_list_page.h"
#include "platform/common/error_text.h"
#include "platform/network/pagination.h"

#include <QPointer>
#include <QString>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>
#include <vector>

namespace nuvra {

// Where a registry list keeps what a load writes.
template <typename Item>
struct RegistryListSlots {
    bool* loading;
    std::optional<QString>* error;
    std::vector<Item>* items;
    qint64* total;
};

// One load of a registry list: the loading flag on and the error cleared,
// then only the newest answer writes the items and total, or the error (the
// earlier items stay). Completes with whether the answer was applied, or
// nothing when the owner is gone.
template <typename Item, typename Fetch>
QCoro::Task<std::optional<bool>> loadRegistryList(QPointer<QWidget> owner, RegistryListPage* frame, RegistryListSlots<Item> into,
                                                  Fetch fetch, std::function<void()> render) {
    const int generation = frame->beginLoad();
    *into.loading = true;
    into.error->reset();
    render();
    std::optional<PaginationResponse<Item>> answer;
    QString failure;
    try {
        auto loading = fetch();
        answer = co_await std::move(loading);
    } catch (const std::exception& error) {
        failure = errorText(error);
    }
    if (!owner) co_return std::nullopt;
    if (!frame->isNewestLoad(generation)) co_return false;
    *into.loading = false;
    if (answer) {
        *into.items = std::move(answer->items);
        *into.total = answer->totalCount;
    } else {
        *into.error = failure;
    }
    render();
    co_return true;
}

}  // namespace nuvra
