#pragma once

#include "platform/common/json.h"

#include <QString>

#include <functional>
#include <vector>

namespace nuvra {

// Turns registry records into the JSON text users export.
class RegistryExportService {
public:
    static RegistryExportService& instance();

    // Reports the export, then gives the list of `toJson` values indented by
    // two spaces per level, members in the order `toJson` gives them; "[]"
    // for no items.
    template <typename T>
    QString toJsonString(const std::vector<T>& items, const std::function<Json(const T&)>& toJson, const QString& scope) const {
        Json list = Json::array();
        for (const T& item : items) list.push_back(toJson(item));
        return dump(list, scope);
    }

private:
    RegistryExportService() = default;
    QString dump(const Json& list, const QString& scope) const;
};

}  // namespace nuvra
