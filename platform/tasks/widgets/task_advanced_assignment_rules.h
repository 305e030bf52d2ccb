#pragma once

#include "platform/tasks/models/task_lookup_records.h"
#include "platform/tasks/widgets/task_dialog_start_states.h"

#include <QString>

#include <optional>
#include <vector>

namespace nuvra {

// The label keys of an assignment mode (unknown modes read as "ANY_ONE")
// and of a participant type (unknown types read as a user account).
QString advancedModeLabel(const QString& mode);
QString advancedTypeLabel(const QString& type);
inline const QStringList& advancedModes() {
    static const QStringList modes{QStringLiteral("ANY_ONE"), QStringLiteral("ALL"), QStringLiteral("PARALLEL"),
                                   QStringLiteral("SEQUENTIAL")};
    return modes;
}

// What the advanced assignment panel edits before it saves: the mode, the
// participant list and the add section's inputs.
struct AdvancedAssignmentDraft {
    QString mode = QStringLiteral("ANY_ONE");
    std::vector<ParticipantDraft> entries;
    QString addType = QStringLiteral("USER_ACCOUNT");
    std::optional<QString> selectedUuid;
    std::optional<QString> selectedName;
    bool requiredSwitch = true;
    QString sequenceText = QStringLiteral("1");
    std::vector<TaskQueueModel> queues;  // the active ones, for queue names
    std::optional<QString> errorKey;
    std::optional<QString> sequenceErrorKey;  // shown under the sequence field

    static AdvancedAssignmentDraft fromTask(const PlatformTaskModel& task);

    bool isSequential() const { return mode == QLatin1String("SEQUENTIAL"); }
    // The switch shows on in "ALL", whatever it holds.
    bool requiredShown() const { return mode == QLatin1String("ALL") || requiredSwitch; }
    void changeMode(const std::optional<QString>& next);
    void setAddType(const QString& type);
    // The stage of the next participant: the sequence field in "SEQUENTIAL"
    // (1 when it is no whole number), 1 otherwise.
    qint64 sequenceOrder() const;
    // False, with an error key set, when nothing is chosen, the stage is
    // below 1, or the same assignee already stands at that stage.
    bool add();
    void remove(int index);
    // False, with the error key set, when there is nothing to save.
    bool readyToSave();
};

}  // namespace nuvra
