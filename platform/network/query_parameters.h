#pragma once

#include "platform/common/api_query.h"
#include "platform/common/json.h"

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <utility>
#include <vector>

namespace nuvra {

// Query parameters of one call, in order. Values are JSON: texts as they
// are, numbers and booleans in their text form, a list repeats the name per
// element, and null leaves the parameter out.
class QueryParameters {
public:
    using Entry = std::pair<QString, Json>;

    QueryParameters() = default;
    QueryParameters(std::initializer_list<Entry> entries);

    // Replaces a parameter of the same name (keeping its place) or appends.
    void set(const QString& name, Json value);
    void merge(const QueryParameters& other);

    const std::vector<Entry>& entries() const { return entries_; }
    bool isEmpty() const { return entries_.empty(); }

    // Fully percent-encoded.
    ApiQuery toApiQuery() const;

private:
    std::vector<Entry> entries_;
};

// The texts one parameter value is sent as (none for null, one per list element).
QStringList parameterTexts(const Json& value);

}  // namespace nuvra
