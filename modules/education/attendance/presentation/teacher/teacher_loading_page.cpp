/*
 * Gives a loading page its scroll area and numbers its loads, so that a late answer can be told
 * from the newest one.
 */
#include "modules/education/attendance/presentation/teacher/teacher_loading_page.h"

#include "modules/education/attendance/presentation/student/content_scroll_area.h"
#include "platform/design_system/support/flush_layouts.h"

#include <QVBoxLayout>

namespace nuvra::attendance {

TeacherLoadingPage::TeacherLoadingPage(TeacherRuntimeSource runtimeSource, QWidget* parent)
    : TeacherPage(parent), runtimeSource_(std::move(runtimeSource)) {
    auto* column = design::flushColumn(this);
    scroll_ = new ContentScrollArea(this);
    column->addWidget(scroll_);
}

quint64 TeacherLoadingPage::beginLoad() {
    // Counting up first makes isNewestLoad false for the numbers handed out earlier.
    const quint64 load = ++loadGeneration_;
    loading_ = true;
    // loading_ is already true here, so the rebuild sees the loading state.
    if (!loaded_) rebuild();
    return load;
}

QCoro::Task<std::shared_ptr<TeacherRuntime>> TeacherLoadingPage::teacherRuntime() const {
    return teacherRuntimeFrom(runtimeSource_);
}

}  // namespace nuvra::attendance
