/*
 * Turns an enterprise profile into the JSON body of a save. The business fields are gathered once
 * and then placed twice: nested under business_info and flat among the contact fields of
 * identifiers. The name, the code and the classification stay at the top level.
 */
#include "modules/enterprise_admin/management/models/profile_update_body.h"

#include "modules/enterprise_admin/security/models/record_reading.h"

namespace nuvra {

namespace {

// No key is left out when its field is empty, so a field the user clears still travels in the
// body.
Json businessInfo(const EnterpriseProfileDTO& p) {
    return Json{{"sub_sector", toStdString(p.subSector)},
                {"isic_code", toStdString(p.isicCode)},
                {"business_type", toStdString(p.businessType)},
                {"enterprise_size", toStdString(p.enterpriseSize)},
                {"established_year", p.establishedYear},
                {"geographical_scope", toStdString(p.geographicalScope)},
                {"workforce_size", toStdString(p.workforceSize)},
                {"business_model", toStdString(p.businessModel)},
                {"core_competencies", records::textListJson(p.coreCompetencies)},
                {"key_offerings", toStdString(p.keyOfferings)},
                {"target_market", records::textListJson(p.targetMarket)},
                {"vendor_grade", toStdString(p.vendorGrade)},
                {"investment_sector", toStdString(p.investmentSector)},
                {"project_budget_range", toStdString(p.projectBudgetRange)}};
}

}  // namespace

Json profileUpdateBody(const EnterpriseProfileDTO& p) {
    const Json business = businessInfo(p);
    Json identifiers{{"commercial_register", toStdString(p.crNumber)},
                     {"cr_number", toStdString(p.crNumber)},
                     {"tax_number", toStdString(p.taxNumber)},
                     {"email", toStdString(p.primaryEmail)},
                     {"primary_email", toStdString(p.primaryEmail)},
                     {"phone", toStdString(p.primaryPhone)},
                     {"primary_phone", toStdString(p.primaryPhone)},
                     {"support_phone", toStdString(p.supportPhone)},
                     {"website", toStdString(p.website)},
                     {"address", toStdString(p.address)},
                     {"business_info", business}};
    // The flat copy beside the nested one: isic_code ends up both in identifiers and in
    // identifiers.business_info. Assigning by key replaces an equal key, so a business key must
    // not repeat a contact key such as email or address.
    for (const auto& [key, value] : business.items()) identifiers[key] = value;
    // Some keys differ from the field they carry: legal_name takes description, organization_type
    // takes legalEntity and organization_category takes sector.
    return Json{{"name", toStdString(p.name)},
                {"organization_code", toStdString(p.code)},
                {"legal_name", toStdString(p.description)},
                {"organization_type", toStdString(p.legalEntity)},
                {"organization_category", toStdString(p.sector)},
                {"identifiers", identifiers}};
}

}  // namespace nuvra
