#pragma once

namespace nuvra::lab {

// How one single-sample action of the samples hub ended.
enum class LabSampleActionOutcome {
    succeeded,       // the server accepted it and the list was reloaded
    failed,          // the call failed; the controller holds the failure
    missingContext,  // a tenant, facility, sample or user id was blank; nothing sent
    alreadyRunning,  // another action was still running; nothing sent
    disposed,        // the controller went away; nothing is shown
};

}  // namespace nuvra::lab
