/*
 * Holds the worklist's decisions as free functions without shared state. A shell filter or a tab
 * index becomes a tab, and the tab then selects its query, label key and count in three parallel
 * switches, so a new tab needs a case in each. The other functions turn table sorts, page numbers,
 * highlight arguments and test records into values ready to send or show.
 */
#include "modules/laboratory/presentation/execution/lab_execution_worklist_rules.h"

#include <algorithm>

namespace nuvra::lab {

namespace {

// An empty text counts as absent, so the fallbacks below move on to their next choice.
bool present(const std::optional<QString>& text) { return text && !text->isEmpty(); }

}  // namespace

LabExecutionTab labExecutionTabFromFilter(const QString& filter) {
    if (filter == QLatin1String("in_progress")) return LabExecutionTab::inProgress;
    if (filter == QLatin1String("overdue")) return LabExecutionTab::overdue;
    return LabExecutionTab::all;
}

// The cast relies on the enumerators counting up from 0 in tab order. Clamping keeps the result a
// real tab: -1 gives all, 9 gives overdue.
LabExecutionTab labExecutionTabAt(int index) { return LabExecutionTab(std::clamp(index, 0, kLabExecutionTabCount - 1)); }

LabExecutionTabQuery labExecutionTabQuery(LabExecutionTab tab) {
    switch (tab) {
    case LabExecutionTab::all: return {};
    case LabExecutionTab::waitingSample: return {LabTestStatus::toWireString(LabTestStatus::waitingSample)};
    case LabExecutionTab::ready: return {LabTestStatus::toWireString(LabTestStatus::readyForExecution)};
    case LabExecutionTab::inProgress: return {LabTestStatus::toWireString(LabTestStatus::inProgress)};
    case LabExecutionTab::completed: return {LabTestStatus::toWireString(LabTestStatus::completed)};
    // Overdue is not a status, so the status stays unset and the flag alone selects the tests.
    case LabExecutionTab::overdue: return {std::nullopt, true};
    }
    // Reached for a value outside the enumerators; it then behaves like the all tab.
    return {};
}

const char* labExecutionTabLabelKey(LabExecutionTab tab) {
    switch (tab) {
    case LabExecutionTab::all: return "tab_all";
    case LabExecutionTab::waitingSample: return "tab_waiting_sample";
    case LabExecutionTab::ready: return "tab_ready";
    case LabExecutionTab::inProgress: return "tab_in_progress";
    case LabExecutionTab::completed: return "tab_completed";
    case LabExecutionTab::overdue: return "tab_overdue";
    }
    return "tab_all";
}

qint64 labExecutionTabCount(LabExecutionTab tab, const LabTestsPage& page) {
    switch (tab) {
    case LabExecutionTab::all: return page.countOfAll();
    case LabExecutionTab::waitingSample: return page.countOf(LabTestStatus::waitingSample);
    case LabExecutionTab::ready: return page.countOf(LabTestStatus::readyForExecution);
    case LabExecutionTab::inProgress: return page.countOf(LabTestStatus::inProgress);
    case LabExecutionTab::completed: return page.countOf(LabTestStatus::completed);
    // Read from its own field, since the status counts have no entry for overdue.
    case LabExecutionTab::overdue: return page.overdueCount;
    }
    return 0;
}

std::optional<QString> labExecutionOrdering(const std::optional<design::NuvraTableSort>& sort) {
    static const QStringList kSortable{QStringLiteral("test"), QStringLiteral("code"), QStringLiteral("request"),
                                       QStringLiteral("status")};
    // Ids outside the list are dropped, not sent on. Descending "request" becomes "-request".
    if (!sort || !kSortable.contains(sort->columnId)) return std::nullopt;
    if (sort->direction == design::NuvraSortDirection::descending) return QLatin1Char('-') + sort->columnId;
    return sort->columnId;
}

qint64 labExecutionTotalPages(qint64 totalPages) { return totalPages > 0 ? totalPages : 1; }

qint64 labExecutionShownPage(qint64 page, qint64 totalPages) {
    // The upper bound is applied first: page 5 of 3 gives 3, page 0 of 3 gives 1, and page 4 of 0
    // gives 1.
    return std::max<qint64>(1, std::min(page, labExecutionTotalPages(totalPages)));
}

LabExecutionHighlight LabExecutionHighlight::of(const std::optional<QString>& barcode,
                                                const std::optional<QString>& requestNumber) {
    return {barcode.value_or(QString()).trimmed(), requestNumber.value_or(QString()).trimmed()};
}

bool LabExecutionHighlight::matches(const LaboratoryTestDTO& test) const {
    // Without the empty check a blank argument would match a test that stores an empty barcode. A
    // barcode miss still goes on to the request number.
    if (!sampleBarcode.isEmpty() && test.sampleBarcodes.contains(sampleBarcode)) return true;
    return !requestNumber.isEmpty() && test.requestNumber.trimmed() == requestNumber;
}

QString labTestDisplayName(const LaboratoryTestDTO& test) {
    if (present(test.testNameAr)) return *test.testNameAr;
    if (present(test.testNameEn)) return *test.testNameEn;
    return test.testDefinitionCode;
}

LabResultSetDTO labDraftResultSet(const LaboratoryTestDTO& test) {
    LabResultSetDTO set;
    // Without a stored set, the test's own id stands in, so the draft has the same id each time it
    // is built.
    set.id = present(test.resultSetUuid) ? *test.resultSetUuid : test.id;
    set.laboratoryTestUuid = test.id;
    set.status = LabResultStatus::draft;
    set.currentRevisionNumber = 1;
    set.laboratoryTestCode = test.laboratoryTestCode;
    set.testNameAr = test.testNameAr;
    set.testNameEn = test.testNameEn;
    set.requestNumber = test.requestNumber;
    set.sampleCodes = test.sampleBarcodes;
    set.reportIsOutdated = false;
    return set;
}

}  // namespace nuvra::lab
