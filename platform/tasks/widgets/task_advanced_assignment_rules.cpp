/*
 * Keeps the editing rules of the advanced assignment panel apart from its widgets: a draft is
 * built from a task, changed by mode switches, additions and removals, and checked before saving.
 * The mode governs the stages: SEQUENTIAL numbers the entries, while in other modes new ones go to
 * stage 1. A refusal is a false return value plus a localization key, kept separately for the form
 * and for the sequence field. Callers fill in the selection and sequence text before add, which
 * uses them up on success.
 */
#include "platform/tasks/widgets/task_advanced_assignment_rules.h"

namespace nuvra {

QString advancedModeLabel(const QString& mode) {
    if (mode == QLatin1String("ALL")) return QStringLiteral("taskHubAssignmentModeAll");
    if (mode == QLatin1String("PARALLEL")) return QStringLiteral("taskHubAssignmentModeParallel");
    if (mode == QLatin1String("SEQUENTIAL")) return QStringLiteral("taskHubAssignmentModeSequential");
    return QStringLiteral("taskHubAssignmentModeAnyOne");
}

QString advancedTypeLabel(const QString& type) {
    if (type == QLatin1String("WORK_GROUP")) return QStringLiteral("taskWorkGroup");
    if (type == QLatin1String("QUEUE")) return QStringLiteral("taskQueue");
    return QStringLiteral("taskSpecificUser");
}

// The add section keeps its defaults, so sequenceText starts at 1 even when the entries already
// hold higher stages.
AdvancedAssignmentDraft AdvancedAssignmentDraft::fromTask(const PlatformTaskModel& task) {
    AdvancedAssignmentStart start = advancedAssignmentStart(task);
    AdvancedAssignmentDraft draft;
    draft.mode = start.mode;
    draft.entries = std::move(start.drafts);
    return draft;
}

// Choosing nothing or the current mode leaves everything as it is, errors included. Entering
// SEQUENTIAL numbers by list position, so 1, 1, 1 becomes 1, 2, 3; a change to another mode sets
// all stages to 1, and the old numbers are lost.
void AdvancedAssignmentDraft::changeMode(const std::optional<QString>& next) {
    if (!next || *next == mode) return;
    mode = *next;
    if (isSequential()) {
        qint64 stage = 1;
        for (ParticipantDraft& entry : entries) entry.sequenceOrder = stage++;
    } else {
        sequenceText = QStringLiteral("1");
        for (ParticipantDraft& entry : entries) {
            entry.sequenceOrder = 1;
            if (mode == QLatin1String("ALL")) entry.required = true;
        }
    }
    // The former switch value is not remembered, so it stays on after ALL is left.
    if (mode == QLatin1String("ALL")) requiredSwitch = true;
    errorKey.reset();
    sequenceErrorKey.reset();
}

// A uuid belongs to one type, so the selection cannot carry over to another.
void AdvancedAssignmentDraft::setAddType(const QString& type) {
    addType = type;
    selectedUuid.reset();
    selectedName.reset();
}

// Text too large for 64 bits also reads as 1, while 0 and negative numbers come through as typed
// for add to refuse.
qint64 AdvancedAssignmentDraft::sequenceOrder() const {
    if (!isSequential()) return 1;
    bool ok = false;
    const qint64 typed = sequenceText.trimmed().toLongLong(&ok);
    return ok ? typed : 1;
}

bool AdvancedAssignmentDraft::add() {
    if (!selectedUuid || selectedUuid->isEmpty()) {
        errorKey = addType == QLatin1String("WORK_GROUP") ? QStringLiteral("taskSelectWorkGroup")
                   : addType == QLatin1String("QUEUE")    ? QStringLiteral("taskSelectQueue")
                                                          : QStringLiteral("taskSelectUser");
        return false;
    }
    const qint64 stage = sequenceOrder();
    if (stage < 1) {
        sequenceErrorKey = QStringLiteral("taskAdvancedSequenceInvalid");
        return false;
    }
    sequenceErrorKey.reset();
    // Type, uuid and stage must all match, so u1 can stand at stage 3 and again at stage 1.
    for (const ParticipantDraft& entry : entries) {
        if (entry.assigneeType == addType && entry.assigneeUuid == *selectedUuid && entry.sequenceOrder == stage) {
            errorKey = QStringLiteral("taskAdvancedDuplicateParticipant");
            return false;
        }
    }
    // The uuid is the last resort. For a queue, a name from the loaded list wins over the selected
    // one.
    QString name = selectedName && !selectedName->isEmpty() ? *selectedName : *selectedUuid;
    if (addType == QLatin1String("QUEUE")) {
        for (const TaskQueueModel& queue : queues) {
            if (queue.uuid == *selectedUuid) name = queue.name;
        }
    }
    entries.push_back({addType, *selectedUuid, name, stage, mode == QLatin1String("ALL") ? true : requiredSwitch});
    selectedUuid.reset();
    selectedName.reset();
    if (isSequential()) sequenceText = QString::number(stage + 1);
    errorKey.reset();
    return true;
}

// An index out of range is ignored. Stages are not closed up: 1, 2, 3 without its first entry
// leaves 2, 3.
void AdvancedAssignmentDraft::remove(int index) {
    if (index < 0 || index >= int(entries.size())) return;
    entries.erase(entries.begin() + index);
}

bool AdvancedAssignmentDraft::readyToSave() {
    if (entries.empty()) {
        errorKey = QStringLiteral("taskAdvancedNoParticipants");
        return false;
    }
    errorKey.reset();
    return true;
}

}  // namespace nuvra
