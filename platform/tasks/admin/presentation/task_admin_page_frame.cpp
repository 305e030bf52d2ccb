/*
 * Switches a page between spinner, retry button and content, and runs its writes one at a time.
 * buildBody() has to come before addContent() and showBody(), which use the stack it makes. A
 * write sets busy_, renders, awaits the action, then either reports the failure or awaits the
 * reload, and renders again.
 */
#include "platform/tasks/admin/presentation/task_admin_page_frame.h"

#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/feedback/centred_spinner_page.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/tasks/admin/presentation/task_routing_rules.h"

#include <QStackedWidget>
#include <QVBoxLayout>

namespace nuvra {

TaskAdminPageFrame::TaskAdminPageFrame(QWidget* page, TaskAdminText text, std::function<void()> retry,
                                       std::function<QCoro::Task<>()> reload, std::function<void()> render)
    : page_(page), text_(std::move(text)), retry_(std::move(retry)), reload_(std::move(reload)), render_(std::move(render)) {}

QStackedWidget* TaskAdminPageFrame::buildBody(const QString& prefix) {
    body_ = new QStackedWidget(page_);
    progress_ = design::centredSpinnerPage(32, body_);
    progress_->setObjectName(prefix + QStringLiteral("_loading"));
    failed_ = new QWidget(body_);
    auto* failedLayout = new QVBoxLayout(failed_);
    auto* retry = new design::NuvraButton(
        {.label = text_(QStringLiteral("taskHubRefresh"), {}), .onPressed = retry_, .icon = QStringLiteral("refresh")}, failed_);
    retry->setObjectName(prefix + QStringLiteral("_retry"));
    failedLayout->addWidget(retry, 0, Qt::AlignCenter);
    body_->addWidget(progress_);
    body_->addWidget(failed_);
    return body_;
}

void TaskAdminPageFrame::addContent(QWidget* content) {
    content_ = content;
    body_->addWidget(content);
}

// Loading wins over an error, and an error over the content. As loading_ starts out true, the
// spinner shows before the first load.
void TaskAdminPageFrame::showBody() { body_->setCurrentWidget(loading_ ? progress_ : error_ ? failed_ : content_); }

QCoro::Task<> TaskAdminPageFrame::write(std::function<QCoro::Task<>()> action) {
    // A write asked for during another is dropped, not queued.
    if (busy_) co_return;
    busy_ = true;
    render_();
    // The page can be destroyed during either await, so after each one this is tested before the
    // frame's members are used again.
    QPointer<QWidget> page(page_);
    std::optional<QString> failure;
    try {
        // The call stands inside the try, so an action that throws before it returns a task is
        // reported too.
        auto acting = action();
        co_await std::move(acting);
    } catch (...) {
        failure = taskAdminFailureText(std::current_exception(), text_);
    }
    if (!page) co_return;
    if (failure) {
        design::NuvraSnackBar::show(page, design::NuvraSnackBarType::error,
                                    text_(QStringLiteral("taskHubActionFailed"), {{QStringLiteral("error"), *failure}}));
    } else {
        auto reloading = reload_();
        co_await std::move(reloading);
        if (!page) co_return;
    }
    // Cleared after the reload, not before it, so no second write starts from lists that are about
    // to be replaced.
    busy_ = false;
    render_();
}

}  // namespace nuvra
