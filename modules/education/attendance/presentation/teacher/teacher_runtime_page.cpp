/*
 * Fills a holder widget in stages: a spinner while the teacher runtime is brought up, then the
 * page the maker builds from it, or an error panel whose retry runs the same bring-up again. Each
 * stage replaces the one before, and the holder deletes itself once the made page is destroyed.
 */
#include "modules/education/attendance/presentation/teacher/teacher_runtime_page.h"

#include "modules/education/attendance/presentation/student/student_widgets.h"
#include "modules/education/attendance/teacher_runtime.h"
#include "platform/design_system/components/feedback/nuvra_spinner.h"
#include "platform/design_system/support/flush_layouts.h"

#include <QVBoxLayout>

namespace nuvra::attendance {

TeacherRuntimePage::TeacherRuntimePage(TeacherPageMaker make, QWidget* parent) : QWidget(parent), make_(std::move(make)) {
    setObjectName(QStringLiteral("teacher_runtime_page"));
    column_ = design::flushColumn(this);
    show(centredBox(new design::NuvraSpinner(32)));
    tasks_.start(start(), QStringLiteral("teacher page runtime"));
}

TeacherRuntimePage::~TeacherRuntimePage() {
    // The page goes with this holder; its end must not close the holder again.
    if (page_) disconnect(page_, nullptr, this, nullptr);
}

void TeacherRuntimePage::show(QWidget* content) {
    // The old content may be the error panel whose retry callback is running right now, so it is
    // hidden at once but deleted only later, from the event loop.
    if (content_) {
        content_->hide();
        content_->deleteLater();
    }
    content_ = content;
    column_->addWidget(content);
}

QCoro::Task<> TeacherRuntimePage::start() {
    // The holder can be deleted during the wait, so both outcomes check self before touching
    // members.
    QPointer<TeacherRuntimePage> self(this);
    error_ = nullptr;
    try {
        auto ensuring = TeacherRuntime::ensure();
        std::shared_ptr<TeacherRuntime> runtime = co_await std::move(ensuring);
        if (!self) co_return;
        QWidget* page = make_(std::move(runtime));
        page_ = page;
        show(page);
        // The page closes by going away; this holder goes with it.
        connect(page, &QObject::destroyed, this, [this] { deleteLater(); });
        emit pageShown(page);
    } catch (...) {
        if (!self) co_return;
        error_ = std::current_exception();
        show(errorPanel(error_, [this] {
            show(centredBox(new design::NuvraSpinner(32)));
            tasks_.start(start(), QStringLiteral("teacher page runtime retry"));
        }));
    }
}

}  // namespace nuvra::attendance
