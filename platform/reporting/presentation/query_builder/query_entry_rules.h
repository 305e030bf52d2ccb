#pragma once

#include "platform/reporting/models/label_map.h"
#include "platform/reporting/models/statistical_data_source_descriptor.h"

#include <QList>
#include <QString>

#include <optional>

// The query builder entry's choices apart from its widgets. Descriptors have
// no value equality, so sources are told apart by their place in the list.
namespace nuvra::reporting::QueryEntryRules {

// More than one entity joined by at least one relation.
bool isMultiTable(const StatisticalDataSourceDescriptor& source);
bool isPreferredMultiTable(const StatisticalDataSourceDescriptor& source);

// The first preferred multi-table source, else the first business-oriented
// one, else the first; none for an empty list.
std::optional<qsizetype> defaultSourceIndex(const QList<StatisticalDataSourceDescriptor>& sources);
// The source the single-table notice offers: the first preferred
// multi-table source, when the selected one is single-table and another.
std::optional<qsizetype> noticeSourceIndex(const QList<StatisticalDataSourceDescriptor>& sources,
                                           std::optional<qsizetype> selected);

// The text under the current language, else "ar", else "en"; the fallback
// when none is found or the one found is empty.
QString localizedValue(const LabelMap& labels, const QString& languageCode, const QString& fallback);
// The key of the "— single table / multi-table" suffix of a source's label.
QString sourceKindKey(const StatisticalDataSourceDescriptor& source);
QString sourceOptionLabel(const StatisticalDataSourceDescriptor& source, const QString& languageCode, const QString& kindText);

// The designer page's key; a new key replaces the page and its workspace.
QString designerPageKey(const QString& sourceCode, const std::optional<QString>& savedQueryId,
                        const std::optional<QString>& templateCode);

}  // namespace nuvra::reporting::QueryEntryRules
