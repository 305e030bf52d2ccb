#pragma once

#include "modules/laboratory/contracts/samples/lab_sample_records.h"

#include <QList>
#include <QString>

namespace nuvra::lab {

enum class ReceptionProgressTone { success, neutral, warning };

bool fieldCollectionTaskIsCompleted(const FieldCollectionReceptionTaskDTO& task);
int fieldCollectionCompletedCount(const QList<FieldCollectionReceptionTaskDTO>& tasks);
// Open tasks (all with `showCompleted`) whose numbers, project or customer
// hold the query, ignoring case; in the given order.
QList<FieldCollectionReceptionTaskDTO> fieldCollectionFilteredTasks(const QList<FieldCollectionReceptionTaskDTO>& tasks,
                                                                    bool showCompleted, const QString& query);
// Received over expected, within 0 and 1; 0 without an expected count.
double receptionProgressFraction(qint64 received, qint64 expected);
ReceptionProgressTone receptionProgressTone(qint64 received, qint64 remaining);
// Columns of the task grid at a width: 3 from 1200, 2 from 700, else 1.
int fieldCollectionGridColumns(int width);

}  // namespace nuvra::lab
