/*
 * Builds the ordered list of findings for a definition: code and names first, then the fields,
 * then whatever each capability plugin reports. The one-argument validate works out the field
 * findings itself and passes them to the two-argument overload, so a caller that already holds
 * them can skip that pass. Both give the same list only while the findings passed in came from the
 * same fields. The helpers append to a list handed in by reference and keep nothing between calls.
 */
#include "platform/dynamic_builder/validation/dynamic_definition_validator.h"

#include "platform/dynamic_builder/capabilities/builder_capability_plugins.h"

#include <QSet>

namespace nuvra::dynamic_builder {
namespace {

bool isBlank(const QString& text) { return text.trimmed().isEmpty(); }

// The message is a key rather than display text. A finding about the definition as a whole leaves
// fieldPath unset, which differs from a path that is set but empty.
DefinitionValidationIssue finding(ValidationIssueSeverity severity, const char* messageKey, const char* tab, const char* code,
                                  std::optional<QString> fieldPath = std::nullopt) {
    DefinitionValidationIssue issue;
    issue.message = QString::fromLatin1(messageKey);
    issue.severity = severity;
    issue.fieldPath = std::move(fieldPath);
    issue.tab = QString::fromLatin1(tab);
    issue.code = QString::fromLatin1(code);
    return issue;
}

void checkIdentity(const DynamicDefinitionDTO& definition, QList<DefinitionValidationIssue>& issues) {
    const auto error = ValidationIssueSeverity::error;
    const auto warning = ValidationIssueSeverity::warning;
    if (isBlank(definition.definitionCode)) {
        issues.push_back(finding(error, "validationDefCodeRequired", "general", "META_CODE_EMPTY"));
    }
    // Any name at all turns the missing Arabic and English ones into warnings: a definition with
    // just a Kurdish name gets two warnings and no name error. With no name, one error replaces
    // both.
    if (definition.hasAnyName()) {
        if (isBlank(definition.nameAr)) {
            issues.push_back(finding(warning, "validationDefNameArRequired", "general", "META_NAME_AR_EMPTY"));
        }
        if (isBlank(definition.nameEn)) {
            issues.push_back(finding(warning, "validationDefNameEnRequired", "general", "META_NAME_EN_EMPTY"));
        }
    } else {
        issues.push_back(finding(error, "validationNameAtLeastOneRequired", "general", "META_NAME_ALL_EMPTY"));
    }
}

void checkFields(const QList<DynamicFieldDefinitionDTO>& fields, QList<DefinitionValidationIssue>& issues) {
    const auto error = ValidationIssueSeverity::error;
    if (fields.isEmpty()) {
        issues.push_back(finding(error, "validationNoFieldsDefined", "fields", "FIELDS_EMPTY"));
        return;
    }
    // Codes that differ only in letter case or surrounding blanks collide.
    QSet<QString> seenCodes;
    for (const DynamicFieldDefinitionDTO& field : fields) {
        // The path is the code as typed, not the normalized one, so a finding for " a " carries "
        // a ". A field without a code still gets its blank code as path.
        const QString& path = field.fieldCode;
        if (isBlank(field.fieldCode)) {
            issues.push_back(finding(error, "validationFieldCodeRequired", "fields", "FIELD_CODE_EMPTY", path));
        } else {
            // For "a", "A", " a " the set holds "a" after the first field, so the second and third
            // are reported and the first is not. Blank codes never enter the set and so are never
            // called duplicates.
            const QString normalized = field.fieldCode.trimmed().toLower();
            if (seenCodes.contains(normalized)) {
                issues.push_back(finding(error, "validationDuplicateFieldCode", "fields", "FIELD_DUPLICATE_CODE", path));
            } else {
                seenCodes.insert(normalized);
            }
        }
        // Stricter than the check on the definition's own names: a label in another language does
        // not count here.
        if (isBlank(field.nameAr) && isBlank(field.nameEn)) {
            issues.push_back(finding(error, "validationFieldLabelRequired", "fields", "FIELD_LABEL_EMPTY", path));
        }
        // Types are compared exactly, so "list" is not taken for a selection and needs no options.
        const bool selection = field.dataType == QLatin1String("LIST") || field.dataType == QLatin1String("MULTI_SELECT");
        if (selection && field.dataSource.sourceType == DynamicDataSourceType::staticList &&
            field.dataSource.staticOptions.isEmpty()) {
            issues.push_back(finding(ValidationIssueSeverity::warning, "validationSelectNeedsOptions", "fields",
                                     "SELECT_OPTIONS_EMPTY", path));
        }
        // The formula is optional, so its presence must be tested before it is dereferenced.
        if (field.dataType == QLatin1String("CALCULATED") && (!field.calculationFormula || isBlank(*field.calculationFormula))) {
            issues.push_back(finding(error, "validationCalculatedNeedsFormula", "fields", "FORMULA_EMPTY", path));
        }
    }
}

}  // namespace

QList<DefinitionValidationIssue> DynamicDefinitionValidator::validate(const DynamicDefinitionDTO& definition) {
    return validate(definition, fieldFindings(definition.fields));
}

QList<DefinitionValidationIssue> DynamicDefinitionValidator::fieldFindings(const QList<DynamicFieldDefinitionDTO>& fields) {
    QList<DefinitionValidationIssue> issues;
    checkFields(fields, issues);
    return issues;
}

QList<DefinitionValidationIssue> DynamicDefinitionValidator::validate(const DynamicDefinitionDTO& definition,
                                                                      const QList<DefinitionValidationIssue>& fieldFindings) {
    QList<DefinitionValidationIssue> issues;
    checkIdentity(definition, issues);
    issues.append(fieldFindings);
    for (const DefinitionCapabilityPlugin* plugin : builderCapabilityPlugins()) {
        // The try sits inside the loop, so a plugin that throws loses only its own findings; those
        // already gathered stay and the next plugin still runs.
        try {
            issues.append(plugin->validate(definition));
        } catch (const std::exception&) {
            // A plugin's check must not stop the others; the contract lets none fail.
        }
    }
    return issues;
}

}  // namespace nuvra::dynamic_builder
