#pragma once

#include "platform/tasks/models/task_lookup_records.h"

namespace nuvra {

// Which record a My Work item opens: the fields of a task's open target,
// read by the same rules.
struct MyWorkOpenTargetModel : TaskOpenTargetModel {
    static MyWorkOpenTargetModel fromJson(const Json& json) { return {TaskOpenTargetModel::fromJson(json)}; }
};

}  // namespace nuvra
