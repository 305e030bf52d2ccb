#include "modules/laboratory/presentation/samples_hub/lab_samples_grouping.h"

#include "modules/laboratory/presentation/samples/lab_sample_action_eligibility.h"

#include <QHash>

namespace nuvra::lab {

QList<LabSampleRequestGroup> labGroupSamplesByRequest(const QList<LabSampleDTO>& samples) {
    QList<LabSampleRequestGroup> groups;
    QHash<QString, qsizetype> indexOf;
    for (const LabSampleDTO& sample : samples) {
        const QString key = sample.requestUuid.isEmpty() ? LabSampleRequestGroup::kStandaloneKey : sample.requestUuid;
        auto found = indexOf.constFind(key);
        if (found == indexOf.constEnd()) {
            LabSampleRequestGroup group;
            group.key = key;
            group.requestUuid = sample.requestUuid;
            group.requestNumber = sample.requestNumber;
            group.requester = sample.requesterDisplayName ? sample.requesterDisplayName : sample.requestingFacilityName;
            group.project = sample.projectName;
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

Qt::CheckState labGroupCheckState(const QList<LabSampleDTO>& acceptable, const QSet<QString>& selection) {
    qsizetype selected = 0;
    for (const LabSampleDTO& sample : acceptable) selected += selection.contains(sample.uuid) ? 1 : 0;
    if (selected == 0) return Qt::Unchecked;
    return selected == acceptable.size() ? Qt::Checked : Qt::PartiallyChecked;
}

QString labRequestGroupTitle(const LabSampleRequestGroup& group) {
    if (group.requestNumber && !group.requestNumber->isEmpty()) return *group.requestNumber;
    return group.requestUuid;
}

}  // namespace nuvra::lab
