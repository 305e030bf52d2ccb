#pragma once

#include "platform/tasks/models/platform_task_model.h"

#include <chrono>

namespace nuvra::task_detail_refresh {

inline constexpr int kConversationTab = 1;

// Whether a fresh copy must replace the shown task.
bool hasTaskChanged(const PlatformTaskModel& shown, const PlatformTaskModel& fresh);
// 4 s for a page without a task service of its own; none with one.
std::chrono::milliseconds baseInterval(bool givenService);
// The base on the conversation tab, three times it on the others.
std::chrono::milliseconds activeInterval(std::chrono::milliseconds base, int tabIndex);

}  // namespace nuvra::task_detail_refresh
