/*
 * Works out which actions one sample offers from its status and the user's capability codes. Most
 * flags join a status test with a test that at least one listed code is held; details and request
 * look at the codes alone. Nothing is kept between calls, so a change of status or rights needs a
 * new evaluation.
 */
#include "modules/laboratory/presentation/samples/lab_sample_action_eligibility.h"

#include <initializer_list>

namespace nuvra::lab {

namespace {

using S = LabSampleStatus;

bool isOneOf(S::Value status, std::initializer_list<S::Value> allowed) {
    for (const S::Value value : allowed) {
        if (status == value) return true;
    }
    return false;
}

bool holdsAny(const QSet<QString>& capabilities, std::initializer_list<const char*> codes) {
    for (const char* code : codes) {
        if (capabilities.contains(QLatin1String(code))) return true;
    }
    return false;
}

}  // namespace

LabSampleActionEligibility LabSampleActionEligibility::evaluate(const LabSampleDTO& sample, const QSet<QString>& capabilities) {
    const S::Value status = sample.status;
    // Shared by execution, retain and consume, so a status added here opens all three.
    const bool inUse = isOneOf(status, {S::accepted, S::processing});
    LabSampleActionEligibility e;
    e.canReceive = status == S::collected && holdsAny(capabilities, {"laboratory.sample.receive"});
    e.canAccept = status == S::received && holdsAny(capabilities, {"laboratory.sample.accept"});
    e.canReject = isOneOf(status, {S::collected, S::received}) && holdsAny(capabilities, {"laboratory.sample.reject"});
    e.canGoToExecution = inUse && holdsAny(capabilities, {"laboratory.test.view"});
    e.canViewDetails = holdsAny(capabilities, {"laboratory.sample.view"});
    e.canOpenRequest = holdsAny(capabilities, {"laboratory.request.view", "laboratory.sample.view", "*"});
    e.canRetain = inUse && holdsAny(capabilities, {"laboratory.sample.retain", "*"});
    e.canConsume = inUse && holdsAny(capabilities, {"laboratory.sample.consume", "*"});
    // Has its own list because rejected and stored samples can be disposed of without being in
    // use.
    e.canDispose = isOneOf(status, {S::stored, S::accepted, S::processing, S::rejected}) &&
                   holdsAny(capabilities, {"laboratory.sample.dispose", "*"});
    return e;
}

}  // namespace nuvra::lab
