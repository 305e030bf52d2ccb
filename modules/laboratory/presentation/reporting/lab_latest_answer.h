#pragma once

#include <QCoro/QCoroTask>

#include <QtGlobal>

#include <exception>
#include <optional>

namespace nuvra::lab {

// An answer, or the failure that came instead.
template <typename T>
struct LabAnswer {
    std::optional<T> value;
    std::exception_ptr failure;
};

template <typename T>
QCoro::Task<LabAnswer<T>> labAnswerOf(QCoro::Task<T> task) {
    LabAnswer<T> answer;
    try {
        answer.value = co_await std::move(task);
    } catch (...) {
        answer.failure = std::current_exception();
    }
    co_return answer;
}

// Numbers a page's loads, so that only the newest one's answer is applied.
class LabLatestLoad {
public:
    quint64 start() { return ++latest_; }
    bool isLatest(quint64 ticket) const { return ticket == latest_; }

private:
    quint64 latest_ = 0;
};

}  // namespace nuvra::lab
