#include "platform/dynamic_builder/validation/definition_revalidator.h"

#include "platform/dynamic_builder/validation/dynamic_definition_validator.h"

namespace nuvra::dynamic_builder {

QList<DefinitionValidationIssue> DefinitionRevalidator::validate(const DynamicDefinitionDTO& definition) {
    // Copies share the list, so an unchanged one compares equal at once; the
    // findings depend on the fields' values alone.
    if (!checkedFields_ || *checkedFields_ != definition.fields) {
        fieldFindings_ = DynamicDefinitionValidator::fieldFindings(definition.fields);
        checkedFields_ = definition.fields;
    }
    return DynamicDefinitionValidator::validate(definition, fieldFindings_);
}

}  // namespace nuvra::dynamic_builder
