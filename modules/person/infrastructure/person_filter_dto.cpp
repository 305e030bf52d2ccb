/*
 * Turns a page request of the people registry into query parameters and derives the request for
 * another page from an existing one.
 */
#include "modules/person/infrastructure/person_filter_dto.h"

#include "modules/person/infrastructure/query_fields.h"

namespace nuvra {

QueryParameters PersonFilterDTO::toQueryParams() const {
    QueryParameters params = person::pageParameters(page, pageSize, sortBy, sortDirection);
    person::setSearch(params, search);
    person::setWhenNotEmpty(params, QStringLiteral("status"), status);
    if (hasAccount) params.set(QStringLiteral("has_account"), *hasAccount ? "true" : "false");
    return params;
}

// Page size and sort are not taken over, so the result has their defaults. Search has no clear
// flag: an empty text replaces the old one, and toQueryParams then leaves it out.
PersonFilterDTO PersonFilterDTO::copyWith(int newPage, PersonFilterChanges changes) const {
    PersonFilterDTO next;
    next.search = changes.search ? changes.search : search;
    next.status = changes.clearStatus ? std::nullopt : (changes.status ? changes.status : status);
    next.hasAccount = changes.clearHasAccount ? std::nullopt : (changes.hasAccount ? changes.hasAccount : hasAccount);
    next.page = newPage;
    return next;
}

}  // namespace nuvra
