/*
 * Switches a department page between a status view, for the spinner or an error, and its scrolling
 * content, and looks after the keyboard focus meanwhile. A page calls beginLoad(), keeps the
 * number it returns and later calls showContent() or showError() if that number is still current.
 * Loading and the busy state share one remembered focus, which is put back once the content is
 * visible and no write is running.
 */
#include "modules/education/attendance/presentation/department/department_page_frame.h"

#include "modules/education/attendance/presentation/education_text.h"
#include "modules/education/attendance/presentation/student/content_scroll_area.h"
#include "modules/education/attendance/presentation/student/student_widgets.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/feedback/nuvra_spinner.h"
#include "platform/design_system/support/flush_layouts.h"

#include <QStackedWidget>
#include <QVBoxLayout>

namespace nuvra::attendance {

DepartmentPageFrame::DepartmentPageFrame(const QString& name, std::function<void()> reload, QWidget* parent)
    : QWidget(parent), reload_(std::move(reload)) {
    setObjectName(name);
    auto* column = design::flushColumn(this);
    stack_ = new QStackedWidget(this);
    status_ = new ContentScrollArea(stack_);
    scroll_ = new ContentScrollArea(stack_);
    stack_->addWidget(status_);
    stack_->addWidget(scroll_);
    column->addWidget(stack_);
    refresh_ = new QAction(edutext::et("edu_dept_refresh"), this);
    refresh_->setObjectName(QStringLiteral("dept_refresh"));
    connect(refresh_, &QAction::triggered, this, [this] {
        if (reload_) reload_();
    });
    addAction(refresh_);
    // With this policy Qt builds the context menu from the widget's own actions, so addAction() is
    // enough to offer the refresh.
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

// The counter is raised before it is returned, so the first load gets 1 and the initial 0 is never
// handed out.
quint64 DepartmentPageFrame::beginLoad() {
    showStatus(centredBox(new design::NuvraSpinner(32)));
    return ++generation_;
}

void DepartmentPageFrame::showError(std::exception_ptr error) { showStatus(errorPanel(std::move(error), reload_)); }

void DepartmentPageFrame::showStatus(QWidget* panel) {
    status_->setContent(panel);
    if (stack_->currentWidget() == status_) return;
    // Has to come before the switch: once the content is hidden, Qt has already moved the focus
    // and the old place is lost.
    keepFocus();
    stack_->setCurrentWidget(status_);
}

void DepartmentPageFrame::showContent(QWidget* content) {
    if (content != scroll_->content()) scroll_->setContent(content);
    stack_->setCurrentWidget(scroll_);
    // During a write the controls are still disabled, so restoring waits for setBusy(false).
    if (!isBusy()) restoreFocus();
}

QWidget* DepartmentPageFrame::content() const { return scroll_->content(); }

void DepartmentPageFrame::setBusy(bool busy) {
    if (busy == isBusy()) return;
    // The focus is saved before the controls are disabled and restored after they are enabled
    // again. If the status view is showing when the write ends, showContent() restores it later.
    if (busy) keepFocus();
    controls_.setBusy(busy);
    if (!busy && stack_->currentWidget() == scroll_) restoreFocus();
}

// The focus waits on the frame itself: left on a control that is disabled or
// hidden, Qt would pass it on and scroll the page to wherever it lands.
void DepartmentPageFrame::keepFocus() {
    QWidget* focused = window()->focusWidget();
    // The first place saved wins, so a load that begins during a write doesn't overwrite it. Focus
    // outside the content isn't touched.
    if (keptFocus_ || focused == nullptr || !scroll_->isAncestorOf(focused)) return;
    keptFocus_ = focused;
    setFocus(Qt::OtherFocusReason);
    displacedFocus_ = this;
}

// Only where the page itself moved it away: a focus the user took elsewhere stays there.
void DepartmentPageFrame::restoreFocus() {
    QPointer<QWidget> kept = keptFocus_;
    QPointer<QWidget> displaced = displacedFocus_;
    // Cleared before the checks, so a restore that is refused isn't tried again later.
    keptFocus_ = nullptr;
    displacedFocus_ = nullptr;
    // The widget may have been deleted, replaced with its content, hidden or disabled in the
    // meantime.
    if (!kept || !scroll_->isAncestorOf(kept) || !kept->isVisible() || !kept->isEnabled()) return;
    QWidget* now = window()->focusWidget();
    if (now == nullptr || now == displaced || isAncestorOf(now)) kept->setFocus(Qt::OtherFocusReason);
}

void DepartmentPageFrame::toastSaved(const QString& key) {
    design::NuvraSnackBar::show(this, design::NuvraSnackBarType::success, edutext::et(key));
}

void DepartmentPageFrame::toastFailure(std::exception_ptr error) {
    design::NuvraSnackBar::show(this, design::NuvraSnackBarType::error, educationErrorText(std::move(error)));
}

void DepartmentPageFrame::toastRefusal(const QString& key) {
    design::NuvraSnackBar::show(this, design::NuvraSnackBarType::error, edutext::et(key));
}

}  // namespace nuvra::attendance
