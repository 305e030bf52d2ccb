#pragma once

#include "modules/laboratory/contracts/tests/laboratory_test_dto.h"
#include "platform/design_system/components/tables/table_cell.h"

#include <QDateTime>

class QWidget;

namespace nuvra::lab {

// The texts of a test's name cell: name, project (may be empty) and, for a
// multi-stage test, the stages line.
struct LabTestNameLines {
    QString name;
    QString project;
    QString stages;
};
LabTestNameLines labTestNameLines(const LaboratoryTestDTO& test);
int labDistinctStageCount(const LaboratoryTestDTO& test);

// The lines under a test's status badge, in order.
struct LabTestStatusLines {
    QString samplesReady;  // waiting for samples only
    QString elapsed;       // with a start time
    bool elapsedRunning = false;
    bool overdue = false;
};
LabTestStatusLines labTestStatusLines(const LaboratoryTestDTO& test, const QDateTime& nowUtc);

// Painted table cells of the worklist.
design::NuvraTableCell labTestNameCell(const LaboratoryTestDTO& test);
design::NuvraTableCell labTestStatusCell(const LaboratoryTestDTO& test, const QDateTime& nowUtc);
design::NuvraTableCell labWeightedTextCell(const QString& text, int weight);
design::NuvraTableCell labSampleIdsCell(const QStringList& ids, int maxShown);

// The same contents as widgets, for the cards.
QWidget* labTestNameView(const LaboratoryTestDTO& test, QWidget* parent);
QWidget* labTestStatusView(const LaboratoryTestDTO& test, QWidget* parent);

}  // namespace nuvra::lab
