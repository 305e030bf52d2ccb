#pragma once

#include "platform/reporting/models/label_map.h"

#include <QString>

namespace nuvra::reporting {

// The builder's searches over catalog entries: the trimmed, lower-cased
// query found in the code or in a label or description of any language; an
// empty query matches everything.
bool catalogSearchMatches(const QString& code, const LabelMap& labels, const LabelMap& description, const QString& searchText);

}  // namespace nuvra::reporting
