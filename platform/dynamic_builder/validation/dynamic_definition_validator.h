#pragma once

#include "platform/dynamic_builder/contracts/definition_validation_issue.h"
#include "platform/dynamic_builder/models/dynamic_definition_dto.h"

#include <QList>

namespace nuvra::dynamic_builder {

// Checks a definition's code, names and fields, then appends the findings of
// the builder's capability plugins in their fixed order. Never fails and
// keeps no state; the builder runs it after every change.
class DynamicDefinitionValidator {
public:
    static QList<DefinitionValidationIssue> validate(const DynamicDefinitionDTO& definition);

    // The findings of the fields alone, as validate lists them.
    static QList<DefinitionValidationIssue> fieldFindings(const QList<DynamicFieldDefinitionDTO>& fields);
    // validate of a definition whose fields gave `fieldFindings`.
    static QList<DefinitionValidationIssue> validate(const DynamicDefinitionDTO& definition,
                                                     const QList<DefinitionValidationIssue>& fieldFindings);
};

}  // namespace nuvra::dynamic_builder
