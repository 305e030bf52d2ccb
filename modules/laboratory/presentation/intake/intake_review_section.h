#pragma once

#include "modules/laboratory/contracts/requests/laboratory_request_records.h"

#include <QWidget>

#include <optional>
#include <vector>

class QLabel;
class QVBoxLayout;

namespace nuvra::lab {

struct IntakeReviewInputs {
    LaboratoryRequestLookupDTO request;
    qint64 sampleCount = 1;
    std::optional<qint64> expectedCount;
    std::vector<LabRequestItemDTO> selectedItems;
    QString sampleTypeCode;
    QString containerTypeCode;
    QString storageConditionCode;
};

// What a submit will create: the request, the counts, the allocated tests,
// the allocation links and the attributes as stored codes.
class IntakeReviewSection final : public QWidget {
    Q_OBJECT

public:
    explicit IntakeReviewSection(QWidget* parent = nullptr);

    void setInputs(const IntakeReviewInputs& inputs);

    // The value shown beside a label key; none when that row is hidden.
    std::optional<QString> valueOf(const QString& labelKey) const;
    QColor colorOf(const QString& labelKey) const;
    QStringList chips() const;
    QString hintText() const;

private:
    QVBoxLayout* rows_;
    QLabel* hint_;
    std::vector<std::pair<QString, QLabel*>> values_;
    QStringList chips_;
};

}  // namespace nuvra::lab
