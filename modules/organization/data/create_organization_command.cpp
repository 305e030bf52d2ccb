#include "modules/organization/data/create_organization_command.h"

namespace nuvra {

Json CreateOrganizationCommand::toJson() const {
    Json body{
        {"organization_code", toStdString(organizationCode)},
        {"name", toStdString(name)},
        {"legal_name", toStdString(name)},
        {"organization_type", toStdString(organizationType)},
        {"organization_category", toStdString(organizationCategory)},
        {"identifiers", {{"commercial_register", toStdString(commercialRegister)}, {"tax_number", toStdString(taxNumber)}}}};
    if (!description.isEmpty()) body["settings"] = Json{{"description", toStdString(description)}};
    return body;
}

}  // namespace nuvra
