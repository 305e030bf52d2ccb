#include "modules/education/attendance/presentation/department/department_page_frame.h"

#include "modules/education/attendance/presentation/education_text.h"
#include "modules/education/attendance/presentation/student/content_scroll_area.h"
#include "modules/education/attendance/presentation/student/student_widgets.h"
#include "platform/design_system/components/feedback/nuvra_spinner.h"

#include <QVBoxLayout>

namespace nuvra::attendance {

DepartmentPageFrame::DepartmentPageFrame(const QString& name, std::function<void()> reload, QWidget* parent)
    : QWidget(parent), reload_(std::move(reload)) {
    setObjectName(name);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    scroll_ = new ContentScrollArea(this);
    column->addWidget(scroll_);
    refresh_ = new QAction(edutext::et("edu_dept_refresh"), this);
    refresh_->setObjectName(QStringLiteral("dept_refresh"));
    connect(refresh_, &QAction::triggered, this, [this] {
        if (reload_) reload_();
    });
    addAction(refresh_);
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

quint64 DepartmentPageFrame::beginLoad() {
    scroll_->setContent(centredBox(new design::NuvraSpinner(32)));
    return ++generation_;
}

void DepartmentPageFrame::showError(std::exception_ptr error) { scroll_->setContent(errorPanel(std::move(error), reload_)); }

void DepartmentPageFrame::showContent(QWidget* content) { scroll_->setContent(content); }

void DepartmentPageFrame::setBusy(bool busy) {
    busy_ = busy;
    scroll_->setEnabled(!busy);
}

}  // namespace nuvra::attendance
