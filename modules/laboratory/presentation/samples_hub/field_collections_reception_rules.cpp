/*
 * Holds the pure rules behind a list of field collection tasks: which tasks are shown, how
 * progress is rated and how many grid columns fit.
 */
#include "modules/laboratory/presentation/samples_hub/field_collections_reception_rules.h"

#include <algorithm>

namespace nuvra::lab {

bool fieldCollectionTaskIsCompleted(const FieldCollectionReceptionTaskDTO& task) { return task.remainingSamplesCount == 0; }

int fieldCollectionCompletedCount(const QList<FieldCollectionReceptionTaskDTO>& tasks) {
    return int(std::count_if(tasks.begin(), tasks.end(), fieldCollectionTaskIsCompleted));
}

QList<FieldCollectionReceptionTaskDTO> fieldCollectionFilteredTasks(const QList<FieldCollectionReceptionTaskDTO>& tasks,
                                                                    bool showCompleted, const QString& query) {
    const QString needle = query.toLower();
    QList<FieldCollectionReceptionTaskDTO> kept;
    for (const FieldCollectionReceptionTaskDTO& task : tasks) {
        if (!showCompleted && fieldCollectionTaskIsCompleted(task)) continue;
        // An empty query keeps every task that passed the check above. Otherwise one matching
        // field is enough, ignoring case: "ab-1" finds "LAB-12".
        if (!needle.isEmpty() && !task.taskNumber.toLower().contains(needle) && !task.requestNumber.toLower().contains(needle) &&
            !task.projectName.value_or(QString()).toLower().contains(needle) &&
            !task.customerOrganizationName.value_or(QString()).toLower().contains(needle)) {
            continue;
        }
        kept.push_back(task);
    }
    return kept;
}

// 3 of 4 gives 0.75 and 5 of 4 is capped at 1. An expected count below 1 gives 0, avoiding a
// division by zero.
double receptionProgressFraction(qint64 received, qint64 expected) {
    if (expected < 1) return 0;
    return std::clamp(double(received) / double(expected), 0.0, 1.0);
}

ReceptionProgressTone receptionProgressTone(qint64 received, qint64 remaining) {
    // Tested first, so 0 received with 0 remaining counts as success, not neutral.
    if (remaining == 0) return ReceptionProgressTone::success;
    if (received < 1) return ReceptionProgressTone::neutral;
    return ReceptionProgressTone::warning;
}

// The bounds are inclusive: 1200 gives 3 columns, 1199 gives 2 and 699 gives 1.
int fieldCollectionGridColumns(int width) {
    if (width >= 1200) return 3;
    if (width >= 700) return 2;
    return 1;
}

}  // namespace nuvra::lab
