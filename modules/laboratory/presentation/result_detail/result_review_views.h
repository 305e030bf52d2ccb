#pragma once

#include "modules/laboratory/contracts/results/lab_result_records.h"

#include <QFrame>

class QGridLayout;
class QLabel;

namespace nuvra::lab {

class LabResultDetailController;
class LabStatusPill;

// The preliminary and final values side by side, field by field, with how
// each changed; computed afresh on every change of the controller.
class ResultDiffView : public QFrame {
    Q_OBJECT

public:
    explicit ResultDiffView(LabResultDetailController& controller, QWidget* parent = nullptr);
    LabStatusPill* counter() const { return counter_; }
    QWidget* table() const { return table_; }
    QLabel* emptyText() const { return empty_; }

private:
    void render();

    LabResultDetailController& controller_;
    LabStatusPill* counter_;
    QLabel* empty_;
    QWidget* table_;
    QGridLayout* grid_;
};

// The three review steps, done or pending, taken from the status alone.
class ResultAuditTimeline : public QFrame {
    Q_OBJECT

public:
    ResultAuditTimeline(const LabResultSetDTO& resultSet, LabResultStatus::Value status, QWidget* parent = nullptr);
    void setStatus(LabResultStatus::Value status);

private:
    void render();

    qint64 revision_;
    LabResultStatus::Value status_;
    QWidget* steps_;
};

}  // namespace nuvra::lab
