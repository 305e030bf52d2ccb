#pragma once

#include "platform/common/json.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace nuvra {

// The interface languages of a contract field's labels, in order.
struct TaskContractLanguage {
    const char* code;
    QString name;  // the language's own name
};
const std::array<TaskContractLanguage, 4>& taskContractLanguages();

// The attachment roles, in the order they are written.
const QStringList& taskContractRoles();

inline constexpr char kTaskContractKeyPattern[] = "^[a-zA-Z_][a-zA-Z0-9_]*$";

struct TaskContractField {
    QString key;
    QString type = QStringLiteral("string");
    bool required = true;
    std::array<QString, 4> labels;  // in the languages' order

    bool operator==(const TaskContractField&) const = default;
};

// A completion contract being edited: read leniently, written in the one
// shape the completion form reads.
struct TaskContractDraft {
    bool requireChecklist = false;
    QStringList roles;  // a set: each role once, any order
    std::vector<TaskContractField> fields;

    static TaskContractDraft fromJson(const Json& contract);
    Json toJson() const;
    // The key of the first problem, in field order; empty when all pass.
    QString firstProblem() const;
};

}  // namespace nuvra
