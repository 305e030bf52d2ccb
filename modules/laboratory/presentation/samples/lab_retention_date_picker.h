#pragma once

#include <QCoro/QCoroTask>

#include <QDate>

#include <memory>
#include <optional>
#include <vector>

class QWidget;

namespace nuvra::lab {

// How the retain dialog asks for a day; none when the picker closed without one.
class LabRetentionDatePicker {
public:
    virtual ~LabRetentionDatePicker() = default;
    virtual QCoro::Task<std::optional<QDate>> pick(QWidget* context, QDate initial, QDate first, QDate last) = 0;

    // The design system's date dialog unless replaced.
    static std::shared_ptr<LabRetentionDatePicker> current();
    // Tests put a fake in place; null brings back the real one.
    static void setCurrent(std::shared_ptr<LabRetentionDatePicker> picker);
};

// A picker that answers what it is told and records the bounds it was given.
class RecordingRetentionDatePicker final : public LabRetentionDatePicker {
public:
    struct Request {
        QDate initial, first, last;
    };
    explicit RecordingRetentionDatePicker(std::optional<QDate> answer = std::nullopt) : answer_(answer) {}
    QCoro::Task<std::optional<QDate>> pick(QWidget* context, QDate initial, QDate first, QDate last) override;

    void setAnswer(std::optional<QDate> answer) { answer_ = answer; }
    const std::vector<Request>& requests() const { return requests_; }

private:
    std::optional<QDate> answer_;
    std::vector<Request> requests_;
};

}  // namespace nuvra::lab
