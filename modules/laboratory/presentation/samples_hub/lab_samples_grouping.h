#pragma once

#include "modules/laboratory/contracts/samples/lab_sample_records.h"

#include <QList>
#include <QSet>
#include <QString>

#include <optional>

namespace nuvra::lab {

// The samples of one request on the page, headed by its first sample.
struct LabSampleRequestGroup {
    static inline const QString kStandaloneKey = QStringLiteral("__standalone__");

    QString key;
    QString requestUuid;  // empty for the samples without a request
    std::optional<QString> requestNumber;
    std::optional<QString> requester;
    std::optional<QString> project;
    QList<LabSampleDTO> samples;

    bool isStandalone() const { return requestUuid.isEmpty(); }
};

// The key of the group a sample goes to: its request, or the standalone group.
QString labSampleGroupKey(const LabSampleDTO& sample);
// Takes the request details a group shows from its first sample.
void labHeadGroup(LabSampleRequestGroup& group, const LabSampleDTO& first);
// Groups in the order their keys first appear; samples keep their order.
QList<LabSampleRequestGroup> labGroupSamplesByRequest(const QList<LabSampleDTO>& samples);
// The group's samples the user may accept now.
QList<LabSampleDTO> labAcceptableSamples(const QList<LabSampleDTO>& samples, const QSet<QString>& capabilities);
// Unchecked when none of the samples is selected, checked when all are.
Qt::CheckState labGroupCheckState(const QList<LabSampleDTO>& acceptable, const QSet<QString>& selection);
Qt::CheckState labGroupCheckState(const QSet<QString>& acceptableIds, const QSet<QString>& selection);
// The request number when given, else the request uuid.
QString labRequestGroupTitle(const LabSampleRequestGroup& group);

}  // namespace nuvra::lab
