#pragma once

#include "platform/dynamic_builder/models/dynamic_definition_dto.h"

#include <QDateTime>

namespace nuvra::lab {

// The definitions the test builder starts from.
class DynamicTestBuilderSeeder {
public:
    // A blank draft with an id of its own ("test-def-" and the time in ms).
    static dynamic_builder::DynamicDefinitionDTO createBlankLaboratoryTestDefinition(
        const QDateTime& now = QDateTime::currentDateTime());
    // A complete blood count with its six fields.
    static dynamic_builder::DynamicDefinitionDTO createDefaultLaboratoryTestDefinition(
        const QDateTime& now = QDateTime::currentDateTime());
};

}  // namespace nuvra::lab
