#pragma once

#include "platform/dynamic_builder/contracts/definition_validation_issue.h"
#include "platform/dynamic_builder/models/dynamic_definition_dto.h"

#include <QList>

#include <optional>

namespace nuvra::dynamic_builder {

// Validates the successive states of one working copy with the findings
// DynamicDefinitionValidator::validate gives. The field checks, the costly
// part of a large definition, run again only when the fields differ from the
// last ones checked, so typing a name checks the code, names and capabilities.
class DefinitionRevalidator {
public:
    QList<DefinitionValidationIssue> validate(const DynamicDefinitionDTO& definition);

private:
    std::optional<QList<DynamicFieldDefinitionDTO>> checkedFields_;
    QList<DefinitionValidationIssue> fieldFindings_;
};

}  // namespace nuvra::dynamic_builder
