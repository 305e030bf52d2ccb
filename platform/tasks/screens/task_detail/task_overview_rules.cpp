#include "platform/tasks/screens/task_detail/task_overview_rules.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace nuvra::task_overview_rules {

namespace {

std::optional<double> numberOf(const Json& progress, const char* key) {
    const Json* member = findMember(progress, key);
    if (member == nullptr) return std::nullopt;
    if (member->is_number()) return member->get<double>();
    if (member->is_string()) {
        bool ok = false;
        const double value = toQString(member->get_ref<const std::string&>()).trimmed().toDouble(&ok);
        if (ok && std::isfinite(value)) return value;
    }
    return std::nullopt;
}

QString textOf(const Json& progress, const char* key) {
    const std::optional<double> value = numberOf(progress, key);
    return value ? QString::number(std::llround(*value)) : QStringLiteral("0");
}

}  // namespace

bool isWide(int width) { return width >= kWideOverviewWidth; }

OverviewCards overviewCards(const PlatformTaskModel& task) {
    return {.voidedNotice = task.isVoided(),
            .participants = task.advancedAssignmentEnabled,
            .delegation = task.activeDelegation.has_value(),
            .links = !task.objectLinks.empty(),
            .watchers = !task.watchers.empty(),
            .reminders = !task.isTerminal()};
}

double progressFraction(const Json& progress) {
    const std::optional<double> percent = numberOf(progress, "percent");
    if (!percent) return 0;
    return double(std::clamp<long long>(std::llround(*percent), 0, 100)) / 100.0;
}

ProgressArgs progressArgs(const Json& progress) {
    const std::optional<double> required = numberOf(progress, "required");
    if (required && std::llround(*required) >= 1) return {textOf(progress, "required_completed"), textOf(progress, "required")};
    return {textOf(progress, "completed"), textOf(progress, "total")};
}

}  // namespace nuvra::task_overview_rules
