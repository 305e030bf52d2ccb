#pragma once

#include "modules/laboratory/contracts/results/lab_result_records.h"
#include "modules/laboratory/contracts/results/lab_tests_page.h"
#include "platform/design_system/components/tables/table_sort.h"

#include <QString>

#include <optional>

namespace nuvra::lab {

// The worklist's tabs in tab order.
enum class LabExecutionTab { all, waitingSample, ready, inProgress, completed, overdue };
inline constexpr int kLabExecutionTabCount = 6;

// The shell's "filter" argument: "in_progress", "overdue", else all.
LabExecutionTab labExecutionTabFromFilter(const QString& filter);
LabExecutionTab labExecutionTabAt(int index);

struct LabExecutionTabQuery {
    std::optional<QString> status;
    bool overdue = false;
    bool operator==(const LabExecutionTabQuery&) const = default;
};
LabExecutionTabQuery labExecutionTabQuery(LabExecutionTab tab);
const char* labExecutionTabLabelKey(LabExecutionTab tab);
// The count a tab's label shows from a loaded page.
qint64 labExecutionTabCount(LabExecutionTab tab, const LabTestsPage& page);

// The server ordering of a table sort: the column id, "-" first when
// descending; none without a sort or for a column the server does not sort.
std::optional<QString> labExecutionOrdering(const std::optional<design::NuvraTableSort>& sort);

// Total pages as shown (at least 1) and the page number clamped into them.
qint64 labExecutionTotalPages(qint64 totalPages);
qint64 labExecutionShownPage(qint64 page, qint64 totalPages);

// What the worklist was opened to highlight, trimmed once.
struct LabExecutionHighlight {
    QString sampleBarcode;
    QString requestNumber;
    static LabExecutionHighlight of(const std::optional<QString>& barcode, const std::optional<QString>& requestNumber);
    bool isEmpty() const { return sampleBarcode.isEmpty() && requestNumber.isEmpty(); }
    // Exact barcode match against each stored barcode, or the trimmed
    // request number.
    bool matches(const LaboratoryTestDTO& test) const;
};

// Arabic name, else English, else the test definition code.
QString labTestDisplayName(const LaboratoryTestDTO& test);
// The result set result entry opens on when the server has none yet.
LabResultSetDTO labDraftResultSet(const LaboratoryTestDTO& test);

}  // namespace nuvra::lab
