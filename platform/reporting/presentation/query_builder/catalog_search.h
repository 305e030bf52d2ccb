#pragma once

#include "platform/reporting/models/label_map.h"

#include <QString>
#include <QStringList>

namespace nuvra::reporting {

// The builder's searches over catalog entries: the trimmed, lower-cased
// query found in the code or in a label or description of any language; an
// empty query matches everything.
bool catalogSearchMatches(const QString& code, const LabelMap& labels, const LabelMap& description, const QString& searchText);

// The same search split in two, for lists that keep each entry's texts
// prepared: the lower-cased code, labels and descriptions, and the query.
QStringList catalogSearchTexts(const QString& code, const LabelMap& labels, const LabelMap& description);
QString catalogSearchQuery(const QString& searchText);
bool catalogSearchTextsMatch(const QStringList& texts, const QString& query);

}  // namespace nuvra::reporting
