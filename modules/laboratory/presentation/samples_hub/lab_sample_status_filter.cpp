/*
 * Turns a status filter into the three texts that go with it: the stage value for the server, the
 * name and the label key. One constant table holds them, and the lookups read it through rowOf.
 * The way back, from an argument to a filter, does not use the table.
 */
#include "modules/laboratory/presentation/samples_hub/lab_sample_status_filter.h"

namespace nuvra::lab {

namespace {

struct FilterRow {
    LabSampleStatusFilter filter;
    const char* name;
    const char* stage;
    const char* labelKey;
};

// The label keys do not all follow the names: testsCompleted uses testing_state_completed.
constexpr FilterRow kRows[] = {
    {LabSampleStatusFilter::all, "all", nullptr, "filter_status_all"},
    {LabSampleStatusFilter::collected, "collected", "COLLECTED", "status_collected"},
    {LabSampleStatusFilter::received, "received", "RECEIVED", "status_received"},
    {LabSampleStatusFilter::accepted, "accepted", "ACCEPTED", "status_accepted"},
    {LabSampleStatusFilter::processing, "processing", "PROCESSING", "status_processing"},
    {LabSampleStatusFilter::testsCompleted, "testsCompleted", "TESTS_COMPLETED", "testing_state_completed"},
    {LabSampleStatusFilter::rejected, "rejected", "REJECTED", "status_rejected"},
    {LabSampleStatusFilter::stored, "stored", "STORED", "status_stored"},
    {LabSampleStatusFilter::consumed, "consumed", "CONSUMED", "status_consumed"},
    {LabSampleStatusFilter::disposed, "disposed", "DISPOSED", "status_disposed"},
};

const FilterRow& rowOf(LabSampleStatusFilter filter) {
    for (const FilterRow& row : kRows) {
        if (row.filter == filter) return row;
    }
    // A filter without a row is treated as the first one, so `all` must stay in front.
    return kRows[0];
}

}  // namespace

std::optional<QString> labSampleStageValue(LabSampleStatusFilter filter) {
    const FilterRow& row = rowOf(filter);
    if (!row.stage) return std::nullopt;
    return QString::fromLatin1(row.stage);
}

QString labSampleStatusFilterName(LabSampleStatusFilter filter) { return QString::fromLatin1(rowOf(filter).name); }

QString labSampleStatusFilterLabelKey(LabSampleStatusFilter filter) { return QString::fromLatin1(rowOf(filter).labelKey); }

// Case and outer spaces do not matter: " Rejected " gives rejected. Two words are known here;
// other text, empty included, gives `all`.
LabSampleStatusFilter labSampleStatusFilterFromArgument(const QString& argument) {
    const QString value = argument.trimmed().toLower();
    if (value == QLatin1String("collected")) return LabSampleStatusFilter::collected;
    if (value == QLatin1String("rejected")) return LabSampleStatusFilter::rejected;
    return LabSampleStatusFilter::all;
}

}  // namespace nuvra::lab
