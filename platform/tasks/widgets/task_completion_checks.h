#pragma once

#include "platform/common/json.h"
#include "platform/tasks/models/platform_task_model.h"
#include "platform/tasks/models/task_lookup_records.h"

#include <QDate>
#include <QMap>
#include <QString>

#include <optional>
#include <vector>

namespace nuvra {

// One required field of a completion contract, as the form shows it.
struct TaskCompletionField {
    QString key;
    QString type;  // "string", "number", "boolean", "date"; anything else is text
    bool required = true;
    QString label;

    bool isBoolean() const { return type == QLatin1String("boolean"); }
    bool isNumber() const { return type == QLatin1String("number"); }
    bool isDate() const { return type == QLatin1String("date"); }
};

// A field's label: its "label_i18n" text for `language`, else for "en",
// else for "ar", else its key, else empty.
QString taskCompletionFieldLabel(const Json& field, const QString& language);

// The contract's fields with a key, in the contract's order, labelled for
// the current language.
std::vector<TaskCompletionField> taskCompletionFields(const PlatformTaskModel& task);

// What the user entered, per field key.
struct TaskCompletionInputs {
    QMap<QString, QString> texts;
    QMap<QString, bool> booleans;
    QMap<QString, QDate> dates;
    QString remarks;
};

// The inputs a freshly opened form holds: a false boolean per boolean field,
// an empty text per text field, no dates.
TaskCompletionInputs initialTaskCompletionInputs(const std::vector<TaskCompletionField>& fields);

// Either the result to send or the key of the first check that failed.
struct TaskCompletionCheck {
    std::optional<TaskCompletionResult> result;
    QString errorKey;
};

// The submit checks in order: checklist, attachment roles, then the fields.
// A sequential task's checklist and roles are not checked when the form is
// for a participant that cannot act yet.
TaskCompletionCheck checkTaskCompletion(const PlatformTaskModel& task, const std::optional<TaskParticipantModel>& participant,
                                        const TaskCompletionInputs& inputs);

// The number of checklist items not yet done.
int openChecklistItems(const PlatformTaskModel& task);
// Required roles without an attachment of that role.
QStringList missingAttachmentRoles(const PlatformTaskModel& task);

}  // namespace nuvra
