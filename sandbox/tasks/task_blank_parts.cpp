/*
 * Builds the members of a task without any work as a new JSON value: null for the delegation,
 * empty arrays for the lists.
 */
#include "sandbox/tasks/task_blank_parts.h"

namespace nuvra::sandbox::tasks {

Json blankTaskParts() {
    return {{"active_delegation", nullptr}, {"object_links", Json::array()},       {"comments", Json::array()},
            {"checklist", Json::array()},   {"attachments", Json::array()},        {"activity", Json::array()},
            {"watchers", Json::array()},    {"watcher_user_uuids", Json::array()}, {"reminders", Json::array()}};
}

}  // namespace nuvra::sandbox::tasks
