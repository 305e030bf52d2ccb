/*
 * Picks where a teacher page's runtime comes from: a non-empty source is called and its result
 * awaited, otherwise the shared one is ensured.
 */
#include "modules/education/attendance/presentation/teacher/teacher_runtime_source.h"

#include "modules/education/attendance/teacher_runtime.h"

namespace nuvra::attendance {

QCoro::Task<std::shared_ptr<TeacherRuntime>> teacherRuntimeFrom(TeacherRuntimeSource source) {
    if (!source) {
        auto ensuring = TeacherRuntime::ensure();
        co_return co_await std::move(ensuring);
    }
    auto building = source();
    co_return co_await std::move(building);
}

}  // namespace nuvra::attendance
