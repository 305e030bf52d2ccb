/*
 * Sorts a flat page of samples into groups by request and answers what a group header needs to
 * know about them. Each sample is turned into a key, the first sample of a key creates and heads
 * its group, and later ones are appended to it. The remaining functions work on a group's samples:
 * which may be accepted, how many of those are selected, and what title to show. Nothing is kept
 * between calls.
 */
#include "modules/laboratory/presentation/samples_hub/lab_samples_grouping.h"

#include "modules/laboratory/presentation/samples/lab_sample_action_eligibility.h"

#include <QHash>

namespace nuvra::lab {

QString labSampleGroupKey(const LabSampleDTO& sample) {
    return sample.requestUuid.isEmpty() ? LabSampleRequestGroup::kStandaloneKey : sample.requestUuid;
}

void labHeadGroup(LabSampleRequestGroup& group, const LabSampleDTO& first) {
    group.requestUuid = first.requestUuid;
    group.requestNumber = first.requestNumber;
    // The facility's name stands in only when the sample has no display name for the requester.
    group.requester = first.requesterDisplayName ? first.requesterDisplayName : first.requestingFacilityName;
    group.project = first.projectName;
}

QList<LabSampleRequestGroup> labGroupSamplesByRequest(const QList<LabSampleDTO>& samples) {
    QList<LabSampleRequestGroup> groups;
    // Holds positions rather than pointers, as groups grows and may move its elements. Samples of
    // requests A, B, A give index 0, 1, 0, so group A ends with two samples and B with one.
    QHash<QString, qsizetype> indexOf;
    for (const LabSampleDTO& sample : samples) {
        const QString key = labSampleGroupKey(sample);
        auto found = indexOf.constFind(key);
        if (found == indexOf.constEnd()) {
            LabSampleRequestGroup group;
            group.key = key;
            labHeadGroup(group, sample);
            found = indexOf.insert(key, groups.size());
            groups.push_back(std::move(group));
        }
        groups[*found].samples.push_back(sample);
    }
    return groups;
}

QList<LabSampleDTO> labAcceptableSamples(const QList<LabSampleDTO>& samples, const QSet<QString>& capabilities) {
    QList<LabSampleDTO> acceptable;
    for (const LabSampleDTO& sample : samples) {
        if (LabSampleActionEligibility::evaluate(sample, capabilities).canAccept) acceptable.push_back(sample);
    }
    return acceptable;
}

namespace {

Qt::CheckState checkStateOf(qsizetype selected, qsizetype all) {
    // Tested before the comparison with all, so that 0 of 0 is unchecked rather than checked.
    if (selected == 0) return Qt::Unchecked;
    return selected == all ? Qt::Checked : Qt::PartiallyChecked;
}

}  // namespace

// Selected samples outside the acceptable list do not count: with 3 acceptable and 2 of them
// selected the state is partial, whatever else is selected.
Qt::CheckState labGroupCheckState(const QList<LabSampleDTO>& acceptable, const QSet<QString>& selection) {
    qsizetype selected = 0;
    for (const LabSampleDTO& sample : acceptable) selected += selection.contains(sample.uuid) ? 1 : 0;
    return checkStateOf(selected, acceptable.size());
}

Qt::CheckState labGroupCheckState(const QSet<QString>& acceptableIds, const QSet<QString>& selection) {
    qsizetype selected = 0;
    for (const QString& id : acceptableIds) selected += selection.contains(id) ? 1 : 0;
    return checkStateOf(selected, acceptableIds.size());
}

QString labRequestGroupTitle(const LabSampleRequestGroup& group) {
    // A number that is present but empty counts as missing. A standalone group without a number
    // gets an empty title, as its uuid is empty too.
    if (group.requestNumber && !group.requestNumber->isEmpty()) return *group.requestNumber;
    return group.requestUuid;
}

}  // namespace nuvra::lab
