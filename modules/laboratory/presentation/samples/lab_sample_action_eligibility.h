#pragma once

#include "modules/laboratory/contracts/samples/lab_sample_records.h"

#include <QSet>
#include <QString>

namespace nuvra::lab {

// Which of the nine sample actions a sample offers to a user. Codes are
// compared exactly; "*" counts only for request, retain, consume and dispose.
// The server still decides: this only chooses what is offered.
struct LabSampleActionEligibility {
    bool canReceive = false;
    bool canAccept = false;
    bool canReject = false;
    bool canGoToExecution = false;
    bool canViewDetails = false;
    bool canOpenRequest = false;
    bool canRetain = false;
    bool canConsume = false;
    bool canDispose = false;

    static LabSampleActionEligibility evaluate(const LabSampleDTO& sample, const QSet<QString>& capabilities);

    bool operator==(const LabSampleActionEligibility&) const = default;
};

}  // namespace nuvra::lab
