#pragma once

#include "modules/laboratory/contracts/samples/lab_sample_records.h"
#include "modules/laboratory/presentation/samples/lab_sample_type_resolver.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace nuvra::lab {

// Who received a sample, when and where, as the detail screen shows it.
struct LabSampleReceptionPresentation {
    QString receivedBy;
    std::optional<QDateTime> receivedAt;
    std::optional<QString> location;

    static LabSampleReceptionPresentation fromSample(const LabSampleDTO& sample,
                                                     const LabTranslate& translate = labCatalogTranslate());
};

// The actor a custody row names: the display name, else the user id;
// "lbl_user_unavailable" for blank and id-shaped texts.
QString labCustodyActor(const LabCustodyLogDTO& entry, const LabTranslate& translate = labCatalogTranslate());

}  // namespace nuvra::lab
