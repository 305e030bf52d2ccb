#pragma once

#include <QCoro/QCoroTask>

#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QWidget;

namespace nuvra::lab {

// How laboratory screens scan a record's code: the universal scanner with
// the allowed entity types and without its own navigation. Gives the
// scanned entity id, or none when dismissed or empty.
class LabRecordScanner {
public:
    virtual ~LabRecordScanner() = default;
    virtual QCoro::Task<std::optional<QString>> scan(QWidget* context, QSet<QString> allowedEntityTypes) = 0;
    // The code as read: the resolved display code, else the token; none
    // when dismissed or empty.
    virtual QCoro::Task<std::optional<QString>> scanCode(QWidget* context) = 0;

    // The scanner screens use; the universal scanner unless replaced.
    static std::shared_ptr<LabRecordScanner> current();
    // Tests put a fake in place; null brings back the real one.
    static void setCurrent(std::shared_ptr<LabRecordScanner> scanner);
};

// Scans a code with the current scanner and hands it to `take` while the
// context lives; nothing for a dismissed or empty scan.
QCoro::Task<> labScanIntoSearch(QWidget* context, std::function<void(const QString&)> take);

// A scanner that answers what it is told and records what it was asked.
class RecordingLabScanner final : public LabRecordScanner {
public:
    explicit RecordingLabScanner(std::optional<QString> answer = std::nullopt) : answer_(std::move(answer)) {}
    QCoro::Task<std::optional<QString>> scan(QWidget* context, QSet<QString> allowedEntityTypes) override;
    QCoro::Task<std::optional<QString>> scanCode(QWidget* context) override;

    void setAnswer(std::optional<QString> answer) { answer_ = std::move(answer); }
    const std::vector<QSet<QString>>& requests() const { return requests_; }

private:
    std::optional<QString> answer_;
    std::vector<QSet<QString>> requests_;
};

}  // namespace nuvra::lab
