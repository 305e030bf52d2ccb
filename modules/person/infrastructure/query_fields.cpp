/*
 * Builds the query parameters that the person and account filters have in common, converting each
 * value to UTF-8 text.
 */
#include "modules/person/infrastructure/query_fields.h"

#include "platform/common/json.h"

namespace nuvra::person {

QueryParameters pageParameters(int page, int pageSize, const QString& sortBy, const QString& sortDirection) {
    return QueryParameters{{QStringLiteral("page"), toStdString(QString::number(page))},
                           {QStringLiteral("page_size"), toStdString(QString::number(pageSize))},
                           {QStringLiteral("sort_by"), toStdString(sortBy)},
                           {QStringLiteral("sort_direction"), toStdString(sortDirection)}};
}

// Trims before testing, so "  " adds nothing and " sam " is sent as "sam".
void setSearch(QueryParameters& params, const std::optional<QString>& search) {
    if (!search) return;
    const QString trimmed = search->trimmed();
    if (!trimmed.isEmpty()) params.set(QStringLiteral("search"), toStdString(trimmed));
}

// The value is not trimmed here: an absent or empty one adds nothing, but a single space would be
// sent as it is.
void setWhenNotEmpty(QueryParameters& params, const QString& name, const std::optional<QString>& value) {
    if (value && !value->isEmpty()) params.set(name, toStdString(*value));
}

}  // namespace nuvra::person
