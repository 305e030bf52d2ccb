/*
 * Turns a task's completion contract and the user's entries into either a JSON result to send or
 * the key of the first check that failed. The contract is read into typed fields, from which a
 * form can make its inputs and starting values. The final check reads the fields again from the
 * task, so inputs and fields meet through the field key alone. Nothing here touches a widget or
 * changes the task.
 */
#include "platform/tasks/widgets/task_completion_checks.h"

#include "platform/common/numbers.h"
#include "platform/design_system/components/calendar/calendar_grid.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/tasks/models/task_json_reading.h"

#include <QSet>

namespace nuvra {

// A text that is missing, not a string or empty passes on to the next language. With the language
// "fr" and texts for "en" and "ar", the English one is taken.
QString taskCompletionFieldLabel(const Json& field, const QString& language) {
    const Json* labels = findMember(field, "label_i18n");
    if (labels != nullptr && labels->is_object()) {
        for (const QString& code : {language, QStringLiteral("en"), QStringLiteral("ar")}) {
            const Json* text = findMember(*labels, code.toStdString());
            if (text != nullptr && text->is_string() && !text->get<std::string>().empty()) {
                return QString::fromStdString(text->get<std::string>());
            }
        }
    }
    return task_json::text(field, "key");
}

std::vector<TaskCompletionField> taskCompletionFields(const PlatformTaskModel& task) {
    const QString language = PlatformLocalizationEngine::currentLanguage();
    std::vector<TaskCompletionField> fields;
    for (const Json& field : task.requiredFields()) {
        TaskCompletionField read;
        read.key = task_json::text(field, "key");
        // Inputs and results are stored by key, so a field without one could be neither filled in
        // nor sent.
        if (read.key.isEmpty()) continue;
        // A missing type reads as text and a missing "required" as true, so a bare key makes a
        // required text field.
        const std::optional<QString> type = task_json::optionalText(field, "type");
        read.type = type.value_or(QStringLiteral("string"));
        read.required = task_json::flag(field, "required", true);
        read.label = taskCompletionFieldLabel(field, language);
        fields.push_back(read);
    }
    return fields;
}

TaskCompletionInputs initialTaskCompletionInputs(const std::vector<TaskCompletionField>& fields) {
    TaskCompletionInputs inputs;
    for (const TaskCompletionField& field : fields) {
        // A later field with the same key starts over.
        inputs.texts.remove(field.key);
        inputs.booleans.remove(field.key);
        // A date field gets no entry at all: a missing date is how the check knows that none was
        // picked.
        if (field.isBoolean()) {
            inputs.booleans.insert(field.key, false);
        } else if (!field.isDate()) {
            inputs.texts.insert(field.key, QString());
        }
    }
    return inputs;
}

int openChecklistItems(const PlatformTaskModel& task) {
    int open = 0;
    for (const auto& item : task.checklist) open += item.isCompleted ? 0 : 1;
    return open;
}

QStringList missingAttachmentRoles(const PlatformTaskModel& task) {
    // One attachment is enough for its role, and attachments in other roles do not matter. The
    // missing roles keep the contract's order.
    QSet<QString> present;
    for (const auto& attachment : task.attachments) present.insert(attachment.role);
    QStringList missing;
    for (const QString& role : task.requiredAttachmentRoles()) {
        if (!present.contains(role)) missing << role;
    }
    return missing;
}

namespace {

TaskCompletionCheck refused(const char* key) { return {std::nullopt, QString::fromLatin1(key)}; }

}  // namespace

TaskCompletionCheck checkTaskCompletion(const PlatformTaskModel& task, const std::optional<TaskParticipantModel>& participant,
                                        const TaskCompletionInputs& inputs) {
    // Without a participant the task's checks apply in SEQUENTIAL too. A waiting participant skips
    // checklist and roles, but the fields below are still checked.
    const bool waitingStage =
        task.assignmentMode == QLatin1String("SEQUENTIAL") && participant.has_value() && !participant->isActionable();
    if (!waitingStage) {
        if (task.requireChecklistComplete() && openChecklistItems(task) > 0) {
            return refused("taskCompletionErrorChecklistIncomplete");
        }
        if (!missingAttachmentRoles(task).isEmpty()) return refused("taskCompletionErrorAttachmentRoleMissing");
    }
    Json data = Json::object();
    for (const TaskCompletionField& field : taskCompletionFields(task)) {
        const std::string key = field.key.toStdString();
        if (field.isBoolean()) {
            // Sent in any case, as false when there is no entry, so "required" has no effect on a
            // boolean.
            data[key] = inputs.booleans.value(field.key, false);
            continue;
        }
        if (field.isDate()) {
            // A key without a date gives a null QDate, which is not valid. An optional date is
            // then left out of the data.
            const QDate picked = inputs.dates.value(field.key);
            if (!picked.isValid()) {
                if (field.required) return refused("taskCompletionErrorFieldRequired");
                continue;
            }
            data[key] = design::calendar::dayKey(picked).toStdString();
            continue;
        }
        const QString text = inputs.texts.value(field.key).trimmed();
        if (field.isNumber()) {
            if (text.isEmpty()) {
                if (field.required) return refused("taskCompletionErrorFieldRequired");
                continue;
            }
            // Only finite numbers: "nan", "inf" and overflowing exponents
            // cannot be sent as JSON numbers.
            if (const auto whole = parseStrictInteger(text)) {
                // Whole numbers are tried first, so "5" is sent as the integer 5, while "2.5" goes
                // on to the decimal branch.
                data[key] = *whole;
            } else if (const auto real = parseFiniteDecimal(text)) {
                data[key] = *real;
            } else {
                return refused("taskCompletionErrorFieldInvalid");
            }
            continue;
        }
        if (text.isEmpty() && field.required) return refused("taskCompletionErrorFieldRequired");
        // An optional text left empty is still sent, as an empty string, unlike an empty optional
        // number or date, whose key is left out.
        data[key] = text.toStdString();
    }
    // An empty error key goes with a result; a refusal has the key and no result.
    return {TaskCompletionResult{inputs.remarks.trimmed(), data}, QString()};
}

}  // namespace nuvra
