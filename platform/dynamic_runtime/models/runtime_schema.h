#pragma once

#include "platform/common/json.h"
#include "platform/dynamic_runtime/contracts/nuvra_formula_ast.h"
#include "platform/dynamic_runtime/models/runtime_enums.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace nuvra::dynamic_runtime {

struct DynamicRuntimeField {
    QString fieldCode;
    QString nameAr;
    QString nameEn;
    DynamicFieldRole fieldRole = DynamicFieldRole::input;
    std::optional<QString> unit;
    qint64 displayOrder = 0;
};

struct DynamicRuntimeFormula {
    QString targetFieldCode;
    QString expressionStr;
    // Absent when the back end sent no compiled tree or one that cannot be
    // read; the expression text is then the formula.
    std::optional<NuvraFormulaAst> compiledAst;
    qint64 precision = 2;
};

struct DynamicRuntimeReferenceRule {
    std::optional<QStringList> passValues;  // never an empty list
    std::optional<QStringList> failValues;  // never an empty list
    QString targetFieldCode;
    QString evaluationType = QStringLiteral("RANGE");
    std::optional<QString> minValue;  // held as text: 10.5 reads as "10.5"
    std::optional<QString> maxValue;
    std::optional<QString> unit;
};

// The runtime schema of a test version.
struct DynamicRuntimeSchema {
    QList<DynamicRuntimeField> fields;
    QList<DynamicRuntimeFormula> formulas;
    QList<DynamicRuntimeReferenceRule> referenceRules;
};

// The answer of the runtime-schema request; only the schema is kept.
class RuntimeSchemaDataDto {
public:
    // Throws JsonTypeError for a key of the wrong kind or a list element that
    // is not an object; nothing partial is returned.
    static RuntimeSchemaDataDto fromJson(const Json& json);

    DynamicRuntimeSchema schema;

private:
    static DynamicRuntimeSchema parseSchema(const Json& json);
    static DynamicRuntimeField parseField(const Json& json);
    static DynamicRuntimeFormula parseFormula(const Json& json);
    static DynamicRuntimeReferenceRule parseRule(const Json& json);
};

}  // namespace nuvra::dynamic_runtime
