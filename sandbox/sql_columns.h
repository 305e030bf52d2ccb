#pragma once

#include <QSqlQuery>
#include <QString>

#include <initializer_list>

namespace nuvra::sandbox {

// Reads text columns of the query's current row, in order from `first`, into `fields`.
inline void readTextColumns(const QSqlQuery& query, std::initializer_list<QString*> fields, int first = 0) {
    int column = first;
    for (QString* field : fields) *field = query.value(column++).toString();
}

}  // namespace nuvra::sandbox
