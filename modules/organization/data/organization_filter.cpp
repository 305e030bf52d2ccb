#include "modules/organization/data/organization_filter.h"

namespace nuvra {

QueryParameters OrganizationFilterDTO::toQueryParameters() const {
    QueryParameters query{{QStringLiteral("page"), toStdString(QString::number(page))},
                          {QStringLiteral("page_size"), toStdString(QString::number(pageSize))},
                          {QStringLiteral("ordering"), toStdString(ordering)}};
    const QString searchText = search.value_or(QString()).trimmed();
    if (!searchText.isEmpty()) query.set(QStringLiteral("search"), toStdString(searchText));
    const std::pair<const char*, const std::optional<QString>*> filters[] = {
        {"organization_type", &organizationType}, {"status", &status}, {"city", &city}};
    for (const auto& [name, value] : filters) {
        if (*value && !(*value)->isEmpty()) query.set(QString::fromLatin1(name), toStdString(**value));
    }
    return query;
}

}  // namespace nuvra
