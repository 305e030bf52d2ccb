#pragma once

#include "platform/common/error_text.h"

#include <QPointer>
#include <QWidget>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

class QVBoxLayout;

namespace nuvra::facilities {

// A facility page over one loaded answer: a spinner while it loads, its
// error with a retry rather than an empty view when it fails, the loaded
// view otherwise. Only the newest load's answer is applied, and the shown
// view stays until it arrives.
class FacilityLoadedPage : public QWidget {
    Q_OBJECT
public:
    bool isLoading() const { return loading_; }
    const std::optional<QString>& loadError() const { return loadError_; }

protected:
    // `retryName`: what a retry's task is called in the log.
    FacilityLoadedPage(const QString& objectName, QString retryName, QWidget* parent);

    // Fetches, and hands the answer to `keep` when no newer load began meanwhile.
    template <typename Answer>
    QCoro::Task<> loadWith(std::function<QCoro::Task<Answer>()> fetch, std::function<void(Answer)> keep) {
        QPointer<FacilityLoadedPage> self(this);
        const quint64 generation = ++generation_;
        std::optional<Answer> loaded;
        QString failure;
        try {
            auto fetching = fetch();
            loaded = co_await std::move(fetching);
        } catch (...) {
            failure = errorText(std::current_exception());
        }
        if (!self || generation != generation_) co_return;
        if (loaded) {
            keep(std::move(*loaded));
            loadError_.reset();
        } else {
            loadError_ = failure;
        }
        loading_ = false;
        render();
    }

    virtual QCoro::Task<> reload() = 0;
    virtual QWidget* buildLoaded() const = 0;

private:
    void render();

    bool loading_ = true;
    std::optional<QString> loadError_;
    quint64 generation_ = 0;
    QVBoxLayout* root_;
    QWidget* view_ = nullptr;
    QString retryName_;
};

}  // namespace nuvra::facilities
