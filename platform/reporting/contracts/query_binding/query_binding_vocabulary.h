#pragma once

#include "platform/common/json.h"

#include <QStringList>

#include <optional>

namespace nuvra::reporting {

// The exact, case-sensitive value sets of a query binding, in their order.
const QStringList& expectedShapes();
const QStringList& memberRoles();
const QStringList& sortDirections();
const QStringList& filterGroupOperators();
const QStringList& parameterTypes();
const QStringList& parameterSources();

// A row limit: a JSON integer from 1 to 5000; none for anything else.
std::optional<int> queryLimit(const Json& value);

}  // namespace nuvra::reporting
