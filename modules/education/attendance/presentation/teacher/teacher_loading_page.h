#pragma once

#include "modules/education/attendance/presentation/teacher/teacher_page.h"
#include "modules/education/attendance/presentation/teacher/teacher_runtime_source.h"

#include <QCoro/QCoroTask>

#include <memory>

namespace nuvra::attendance {

class ContentScrollArea;

// A teacher page that fills a scroll area with what it loads through the
// teacher's runtime; only the newest load applies its answer, and a reload
// leaves what is shown up until its answer comes.
class TeacherLoadingPage : public TeacherPage {
    Q_OBJECT
public:
    bool isLoading() const { return loading_; }

protected:
    TeacherLoadingPage(TeacherRuntimeSource runtimeSource, QWidget* parent);

    // Starts a load: the spinner shows until the first answer. Its number
    // goes to isNewestLoad once the answer is in.
    quint64 beginLoad();
    bool isNewestLoad(quint64 load) const { return load == loadGeneration_; }
    QCoro::Task<std::shared_ptr<TeacherRuntime>> teacherRuntime() const;

    ContentScrollArea* scroll_;
    bool loading_ = true;
    bool loaded_ = false;

private:
    TeacherRuntimeSource runtimeSource_;
    quint64 loadGeneration_ = 0;
};

}  // namespace nuvra::attendance
