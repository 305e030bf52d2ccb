/*
 * Converts a completion contract between JSON and the draft that the editor changes, and finds the
 * first thing wrong with a draft. Reading replaces or skips members it cannot use instead of
 * failing, while writing gives one fixed shape. Neither direction validates, so a caller that
 * wants a valid contract has to ask `firstProblem` before it uses `toJson`. The language and role
 * lists here fix the order of labels and roles for reading, writing and the editor.
 */
#include "platform/tasks/admin/presentation/task_completion_contract.h"

#include "platform/tasks/models/task_json_reading.h"

#include <QRegularExpression>
#include <QSet>

namespace nuvra {
namespace {

const QStringList& fieldTypes() {
    static const QStringList types{"string", "number", "boolean", "date"};
    return types;
}

// Gives a usable field whatever the members hold; an unknown type such as "money" becomes
// "string".
TaskContractField fieldFrom(const Json& item) {
    TaskContractField field;
    field.key = task_json::text(item, "key");
    const QString type = task_json::text(item, "type");
    field.type = fieldTypes().contains(type) ? type : QStringLiteral("string");
    const Json* required = findMember(item, "required");
    // An explicit false is needed to make a field optional. A missing, null or non-boolean member
    // leaves it required.
    field.required = !(required != nullptr && required->is_boolean() && !required->get<bool>());
    const Json* labels = findMember(item, "label_i18n");
    if (labels != nullptr && labels->is_object()) {
        // Position `i` is the sole link between a label and its language, so reordering the
        // languages means checking everything that indexes `labels`.
        for (std::size_t i = 0; i < taskContractLanguages().size(); ++i) {
            field.labels[i] = task_json::text(*labels, taskContractLanguages()[i].code);
        }
    }
    return field;
}

}  // namespace

const std::array<TaskContractLanguage, 4>& taskContractLanguages() {
    static const std::array<TaskContractLanguage, 4> languages{{{"ar", QStringLiteral("العربية")},
                                                                {"en", QStringLiteral("English")},
                                                                {"ku", QStringLiteral("کوردی")},
                                                                {"tr", QStringLiteral("Türkçe")}}};
    return languages;
}

const QStringList& taskContractRoles() {
    static const QStringList roles{"GENERAL", "EVIDENCE", "REFERENCE"};
    return roles;
}

TaskContractDraft TaskContractDraft::fromJson(const Json& contract) {
    TaskContractDraft draft;
    const Json* checklist = findMember(contract, "require_checklist_complete");
    // The opposite default to a field's `required`: just a JSON true turns it on, so "true" as
    // text or the number 1 reads as off.
    draft.requireChecklist = checklist != nullptr && checklist->is_boolean() && checklist->get<bool>();
    if (const Json* roles = findMember(contract, "required_attachment_roles"); roles != nullptr && roles->is_array()) {
        for (const Json& role : *roles) {
            // Unknown roles are kept here and repeated ones dropped, so the draft holds each role
            // once, in the order read.
            const QString text = task_json::textForm(role);
            if (!draft.roles.contains(text)) draft.roles.append(text);
        }
    }
    if (const Json* fields = findMember(contract, "required_fields"); fields != nullptr && fields->is_array()) {
        for (const Json& item : *fields) {
            // Entries that are not objects are skipped, so a draft can hold fewer fields than the
            // array had.
            if (item.is_object()) draft.fields.push_back(fieldFrom(item));
        }
    }
    return draft;
}

Json TaskContractDraft::toJson() const {
    Json contract = Json::object();
    if (requireChecklist) contract["require_checklist_complete"] = true;
    if (!roles.isEmpty()) {
        Json written = Json::array();
        // Walking the known roles gives the fixed order and drops the others: REFERENCE, GENERAL,
        // OTHER is written as GENERAL, REFERENCE. If OTHER is the sole role, the member is still
        // written, as an empty array.
        for (const QString& role : taskContractRoles()) {
            if (roles.contains(role)) written.push_back(toStdString(role));
        }
        contract["required_attachment_roles"] = written;
    }
    if (!fields.empty()) {
        Json written = Json::array();
        for (const TaskContractField& field : fields) {
            Json labels = Json::object();
            for (std::size_t i = 0; i < taskContractLanguages().size(); ++i) {
                labels[taskContractLanguages()[i].code] = toStdString(field.labels[i].trimmed());
            }
            written.push_back(Json{{"key", toStdString(field.key.trimmed())},
                                   {"type", toStdString(field.type)},
                                   {"required", field.required},
                                   {"label_i18n", labels}});
        }
        contract["required_fields"] = written;
    }
    return contract;
}

// Goes field by field and, within a field, checks the key's form, then repetition, then the
// labels. A problem in an early field therefore hides those in later ones.
QString TaskContractDraft::firstProblem() const {
    static const QRegularExpression pattern(QString::fromLatin1(kTaskContractKeyPattern));
    QSet<QString> seen;
    for (const TaskContractField& field : fields) {
        // Trimmed just as `toJson` does it, so the keys compared are the keys written: "a" and " a
        // " are duplicates, while "a" and "A" are not.
        const QString key = field.key.trimmed();
        if (!pattern.match(key).hasMatch()) return QStringLiteral("taskAdminFieldKeyInvalid");
        if (seen.contains(key)) return QStringLiteral("taskAdminFieldKeyDuplicate");
        seen.insert(key);
        // All four languages are needed; a single blank label is enough to fail.
        for (const QString& label : field.labels) {
            if (label.trimmed().isEmpty()) return QStringLiteral("taskAdminFieldLabelsRequired");
        }
    }
    return {};
}

}  // namespace nuvra
