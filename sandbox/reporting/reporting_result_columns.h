#pragma once

#include "platform/common/json.h"

#include <QString>
#include <QStringList>

namespace nuvra::sandbox::reporting {

// What a query member returns: the aggregation it runs with and the key its
// values go under, shared by the engine and the saved query's output schema.

// COUNT, COUNT_DISTINCT, SUM, AVG, MIN or MAX.
bool isAggregation(const QString& code);

// The member's aggregation code (upper case): its own, else the catalog's
// default for a measure (`catalogMember` may be null), else empty.
QString memberAggregation(const Json& member, const Json& catalogMember);

// The row keys of `codes`, each with its aggregation (empty when none): a
// code that occurs once is its own key; one that several members share gets
// its aggregation after it ("test_request.status:COUNT"), and its role when
// that still repeats, so every member has a column of its own.
QStringList resultKeys(const QStringList& codes, const QStringList& aggregations, const QStringList& roles);

// The data type of a member's values: an aggregate's own type (counts whole
// numbers, averages decimals), else the catalog's `dataType`.
QString resultDataType(const QString& aggregation, const QString& catalogType);

}  // namespace nuvra::sandbox::reporting
