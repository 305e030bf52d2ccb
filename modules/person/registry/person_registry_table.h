#pragma once

#include "modules/person/infrastructure/person_dto.h"
#include "platform/design_system/components/tables/nuvra_data_table.h"

#include <functional>
#include <vector>

namespace nuvra::person_registry {

// What a person's row or card offers.
struct PersonActions {
    std::function<void(const PersonDTO&)> showDetails;
    std::function<void(const PersonDTO&)> edit;  // the screen refuses linked persons
};

// The "person.registry" table over one page: client-side sort, no
// sortable column and no row tap. The row actions are the details button
// and, in the menu, the edit entry or, for a linked person, the lock.
design::NuvraDataTableParams<PersonDTO> personTableParams(const std::vector<PersonDTO>& persons, PersonActions actions);

}  // namespace nuvra::person_registry
