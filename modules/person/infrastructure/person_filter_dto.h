#pragma once

#include "platform/network/query_parameters.h"

#include <QString>

#include <optional>

namespace nuvra {

// The named values of PersonFilterDTO::copyWith.
struct PersonFilterChanges {
    std::optional<QString> search;
    std::optional<QString> status;
    std::optional<bool> hasAccount;
    bool clearStatus = false;
    bool clearHasAccount = false;
};

// One page request of the people registry (always 20 a page, newest first).
struct PersonFilterDTO {
    std::optional<QString> search;
    std::optional<QString> status;
    std::optional<bool> hasAccount;
    int page = 1;
    int pageSize = 20;
    QString sortBy = QStringLiteral("created_at");
    QString sortDirection = QStringLiteral("desc");

    // page, page_size, sort_by, sort_direction, then search (trimmed, when
    // not blank), status (when not empty) and has_account.
    QueryParameters toQueryParams() const;
    // A filter for `page` with the given changes; a clear wins over a value.
    PersonFilterDTO copyWith(int page, PersonFilterChanges changes = {}) const;
};

}  // namespace nuvra
