#pragma once

#include <QString>

#include <vector>

namespace nuvra::organization {

struct WizardChoice {
    QString value;  // sent as it is
    QString label;  // shown in every language
};

// Legal entity types, "LLC" first (the wizard's default).
const std::vector<WizardChoice>& legalEntityTypes();
// Sectors, "HEALTHCARE" first (the wizard's default).
const std::vector<WizardChoice>& organizationSectors();

}  // namespace nuvra::organization
