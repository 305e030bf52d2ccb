#pragma once

#include "platform/common/json.h"
#include "sandbox/reporting/reporting_member_columns.h"

#include <QString>
#include <QVariant>

namespace nuvra::sandbox::reporting {

// A filter value as the SQL value of its member's type. A runtime value
// arrives as text, so a number, a day or a yes/no written as text is read as
// one. Anything else is refused with `code` at `path` (BindingRejected).
QVariant filterValueOf(const Json& value, MemberColumn::Kind kind, const char* code, const QString& path);

}  // namespace nuvra::sandbox::reporting
