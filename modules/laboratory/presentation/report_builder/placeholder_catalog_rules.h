#pragma once

#include "modules/laboratory/contracts/report_templates/lab_report_template_records.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace nuvra::lab::report_builder {

inline constexpr char kAllPlaceholderCategories[] = "ALL";

// The category keys in the order of the chips and of the grouped list.
const QStringList& placeholderCategories();

QString categorizePlaceholder(const LabReportPlaceholderDTO& placeholder);
bool isLoopPlaceholder(const LabReportPlaceholderDTO& placeholder);
// The card's QR test: the path is not lower-cased here.
bool showsQrBadge(const LabReportPlaceholderDTO& placeholder);
// The token, and for a loop a line break and its closing token.
QString copyTextFor(const LabReportPlaceholderDTO& placeholder);

std::vector<LabReportPlaceholderDTO> getFilteredPlaceholders(const std::optional<LabReportFieldCatalogDTO>& catalog,
                                                             const QString& searchQuery, const QString& selectedCategory);

struct PlaceholderCategoryCount {
    QString key;  // "ALL" or a category key
    int count = 0;
    bool operator==(const PlaceholderCategoryCount&) const = default;
};
// "ALL" first, then each category: always over the whole catalog.
std::vector<PlaceholderCategoryCount> placeholderCounts(const std::optional<LabReportFieldCatalogDTO>& catalog);

// One row of a placeholder list: a category header or a placeholder.
struct PlaceholderListRow {
    std::optional<QString> headerCategory;
    int headerCount = 0;
    std::optional<LabReportPlaceholderDTO> placeholder;
};
std::vector<PlaceholderListRow> buildGroupedList(const std::vector<LabReportPlaceholderDTO>& filtered);
std::vector<PlaceholderListRow> buildAlphabeticalList(std::vector<LabReportPlaceholderDTO> filtered);

}  // namespace nuvra::lab::report_builder
