/*
 * Turns a test list answer into one page and sums its counts per status. fromAnswer first settles
 * the shape: a list, at the top or under data, ends early as a single page, while an object goes
 * on to have its tests, status counts and paging read. countOf and countOfAll then work on the map
 * filled there, which is keyed by the status text from the wire.
 */
#include "modules/laboratory/contracts/results/lab_tests_page.h"

#include "modules/laboratory/contracts/common/lab_json_fields.h"

#include <cmath>

namespace nuvra::lab {

namespace {

std::vector<LaboratoryTestDTO> testsOf(const Json& list) {
    std::vector<LaboratoryTestDTO> tests;
    for (const Json& entry : list) {
        if (!entry.is_object()) throw LabRecordReadError("tests must be objects");
        tests.push_back(LaboratoryTestDTO::fromJson(entry));
    }
    return tests;
}

}  // namespace

// A status the server did not list counts as 0.
qint64 LabTestsPage::countOf(LabTestStatus::Value status) const {
    return statusCounts.value(LabTestStatus::toWireString(status), 0);
}

qint64 LabTestsPage::countOfAll() const {
    qint64 sum = 0;
    for (const qint64 value : statusCounts) sum += value;
    return sum;
}

LabTestsPage LabTestsPage::fromAnswer(const Json& data, qint64 requestedPageSize) {
    const Json* inner = findMember(data, "data");
    LabTestsPage page;
    const Json* bare = data.is_array() ? &data : (inner != nullptr && inner->is_array() ? inner : nullptr);
    if (bare != nullptr) {
        page.tests = testsOf(*bare);
        page.count = qint64(page.tests.size());
        page.totalPages = 1;
        return page;
    }
    // A data member that is neither a list nor an object is passed over, and the outer object is
    // read instead.
    const Json& source = inner != nullptr && inner->is_object() ? *inner : data;
    if (!source.is_object()) throw LabRecordReadError("the test page must be an object");
    if (const Json* results = findMember(source, "results")) {
        if (!results->is_array()) throw LabRecordReadError("results must be a list");
        page.tests = testsOf(*results);
    }
    if (const Json* counts = findMember(source, "status_counts")) {
        if (!counts->is_object()) throw LabRecordReadError("status_counts must be an object");
        for (const auto& [status, value] : counts->items()) {
            // Checked before numberCount, which is handed a default of 0, so that a null count
            // throws.
            if (!value.is_number()) throw LabRecordReadError("status counts must be numbers");
            page.statusCounts.insert(toQString(status), numberCount(*counts, status, 0));
        }
    }
    page.count = numberCount(source, "count", qint64(page.tests.size()));
    const qint64 pageSize = numberCount(source, "page_size", requestedPageSize);
    if (findMember(source, "total_pages") != nullptr) {
        page.totalPages = numberCount(source, "total_pages", 0);
    } else {
        // Rounds up so that a part-filled last page counts: 12 / 5 = 2.4 gives 3. A size below 1
        // gives one page and keeps the division away from zero.
        page.totalPages = pageSize < 1 ? 1 : qint64(std::ceil(double(page.count) / double(pageSize)));
    }
    page.overdueCount = numberCount(source, "overdue_count", 0);
    return page;
}

}  // namespace nuvra::lab
