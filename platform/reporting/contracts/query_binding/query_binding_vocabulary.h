#pragma once

#include <QStringList>

namespace nuvra::reporting {

// The exact, case-sensitive value sets of a query binding, in their order.
const QStringList& expectedShapes();
const QStringList& memberRoles();
const QStringList& sortDirections();
const QStringList& filterGroupOperators();
const QStringList& parameterTypes();
const QStringList& parameterSources();

}  // namespace nuvra::reporting
