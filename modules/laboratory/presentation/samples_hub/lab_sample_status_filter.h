#pragma once

#include <QString>

#include <optional>

namespace nuvra::lab {

// The stage a samples page is asked for; `all` sends none.
enum class LabSampleStatusFilter {
    all,
    collected,
    received,
    accepted,
    processing,
    testsCompleted,
    rejected,
    stored,
    consumed,
    disposed
};

inline constexpr LabSampleStatusFilter kLabSampleStatusFilters[] = {
    LabSampleStatusFilter::all,      LabSampleStatusFilter::collected,  LabSampleStatusFilter::received,
    LabSampleStatusFilter::accepted, LabSampleStatusFilter::processing, LabSampleStatusFilter::testsCompleted,
    LabSampleStatusFilter::rejected, LabSampleStatusFilter::stored,     LabSampleStatusFilter::consumed,
    LabSampleStatusFilter::disposed};

// The "stage" value sent to the server; none for `all`.
std::optional<QString> labSampleStageValue(LabSampleStatusFilter filter);
// The member's name, as the cache key writes it ("testsCompleted").
QString labSampleStatusFilterName(LabSampleStatusFilter filter);
// The label key in the "laboratory" namespace.
QString labSampleStatusFilterLabelKey(LabSampleStatusFilter filter);
// The filter a shell's "filter" argument opens the hub with.
LabSampleStatusFilter labSampleStatusFilterFromArgument(const QString& argument);

}  // namespace nuvra::lab
