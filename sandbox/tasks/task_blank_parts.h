#pragma once

#include "platform/common/json.h"

namespace nuvra::sandbox::tasks {

// What a new task's work fills in later (its delegation, links, comments,
// checklist, files, activity, watchers and reminders), empty, in the order a
// stored task keeps them: the demo seed and the create call start tasks alike.
Json blankTaskParts();

}  // namespace nuvra::sandbox::tasks
