#pragma once

#include "platform/common/error_text.h"
#include "platform/tasks/admin/presentation/task_admin_text.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

class QStackedWidget;

namespace nuvra {

// The skeleton that the task administration pages share: the body (a
// spinner while a load runs, Refresh after a failed one, else the page's
// content), loads of which only the newest writes, and one write at a time
// that reloads once it is done.
class TaskAdminPageFrame {
public:
    // `retry` starts a load from the failed body; `reload` is awaited after
    // a write; `render` shows the page's state.
    TaskAdminPageFrame(QWidget* page, TaskAdminText text, std::function<void()> retry, std::function<QCoro::Task<>()> reload,
                       std::function<void()> render);

    // Made where the page lays it out; `prefix` names the parts:
    // <prefix>_loading and <prefix>_retry.
    QStackedWidget* buildBody(const QString& prefix);
    // The page's content, shown after a good load.
    void addContent(QWidget* content);
    void showBody();

    bool isLoading() const { return loading_; }
    bool isBusy() const { return busy_; }
    const std::optional<QString>& error() const { return error_; }
    int loadsStarted() const { return generation_; }

    // One load: `apply` takes the answer of the newest only; a failed one
    // keeps what the page showed and its error shows instead.
    template <typename Answer>
    QCoro::Task<> load(std::function<QCoro::Task<Answer>()> fetch, std::function<void(Answer)> apply) {
        const int generation = ++generation_;
        loading_ = true;
        error_.reset();
        render_();
        QPointer<QWidget> page(page_);
        std::optional<Answer> answer;
        std::optional<QString> failure;
        try {
            auto fetching = fetch();
            answer = co_await std::move(fetching);
        } catch (...) {
            failure = errorText(std::current_exception());
        }
        if (!page || generation != generation_) co_return;
        loading_ = false;
        if (answer) {
            apply(std::move(*answer));
        } else {
            error_ = failure;
        }
        render_();
    }

    // None while a write runs; a failed one says why and reloads nothing,
    // so the lists stay as they were.
    QCoro::Task<> write(std::function<QCoro::Task<>()> action);

private:
    QWidget* page_;
    TaskAdminText text_;
    std::function<void()> retry_;
    std::function<QCoro::Task<>()> reload_;
    std::function<void()> render_;
    bool loading_ = true;
    bool busy_ = false;
    std::optional<QString> error_;
    int generation_ = 0;
    QStackedWidget* body_ = nullptr;
    QWidget* progress_ = nullptr;
    QWidget* failed_ = nullptr;
    QWidget* content_ = nullptr;
};

}  // namespace nuvra
