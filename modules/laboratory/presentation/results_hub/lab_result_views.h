#pragma once

#include "modules/laboratory/contracts/results/lab_result_records.h"

#include <QToolButton>
#include <QWidget>

#include <functional>

namespace nuvra::lab {

using LabResultAction = std::function<void(const LabResultSetDTO&)>;

// What a result row or card does when used; assign only with the task rights.
struct LabResultActions {
    LabResultAction open;
    LabResultAction assign{};
    LabResultAction createReport;
    LabResultAction viewReport;
    LabResultAction printReport;
    LabResultAction downloadWord;
};

// The name a result set shows: Arabic, else English, else its definition id.
QString labResultTestName(const LabResultSetDTO& resultSet);
// The sample ids a result set shows: its sample codes, else its barcode.
QStringList labResultSampleIds(const LabResultSetDTO& resultSet);

// The "more" menu of a row or card: details, and assign when given.
class LabResultOverflowMenu : public QToolButton {
    Q_OBJECT

public:
    LabResultOverflowMenu(std::function<void()> onDetails, std::function<void()> onAssign, QWidget* parent = nullptr);
};

// One result set as a card with its report actions.
class LabResultCard : public QWidget {
    Q_OBJECT

public:
    LabResultCard(LabResultSetDTO resultSet, const LabResultActions& actions, QWidget* parent = nullptr);
    const LabResultSetDTO& resultSet() const { return resultSet_; }

private:
    LabResultSetDTO resultSet_;
};

}  // namespace nuvra::lab
