/*
 * Converts the organization profile to and from JSON through one field table, so reading and
 * writing share the same keys and order. The Arabic name stays outside the table: it is read when
 * present but never written, so a profile read back from toJson's output has an empty nameAr.
 */
#include "modules/enterprise_admin/management/models/enterprise_profile_dto.h"

#include "modules/enterprise_admin/security/models/record_reading.h"
#include "platform/common/json_record_fields.h"

namespace nuvra {

using namespace records;

namespace {

using P = EnterpriseProfileDTO;
// The order of the entries is the order of the written keys. A missing or null year keeps the
// struct's 2026, and a fraction is cut off, so 1999.7 gives 1999. The two list fields trim their
// items and drop empty ones.
constexpr auto kProfileFields = jsonFields(
    jsonField("id", &P::id, text), jsonField("code", &P::code, text), jsonField("name", &P::name, text),
    jsonField("description", &P::description, text), jsonField("cr_number", &P::crNumber, text),
    jsonField("tax_number", &P::taxNumber, text), jsonField("legal_entity", &P::legalEntity, text),
    jsonField("primary_email", &P::primaryEmail, text), jsonField("primary_phone", &P::primaryPhone, text),
    jsonField("support_phone", &P::supportPhone, text), jsonField("website", &P::website, text),
    jsonField("address", &P::address, text), jsonField("sector", &P::sector, text),
    jsonField("enterprise_size", &P::enterpriseSize, text),
    jsonField("established_year", &P::establishedYear, truncatedNumberField), jsonField("status", &P::status, text),
    jsonField("sub_sector", &P::subSector, text), jsonField("isic_code", &P::isicCode, text),
    jsonField("business_type", &P::businessType, text), jsonField("geographical_scope", &P::geographicalScope, text),
    jsonField("workforce_size", &P::workforceSize, text), jsonField("business_model", &P::businessModel, text),
    jsonField("core_competencies", &P::coreCompetencies, trimmedTextListField),
    jsonField("key_offerings", &P::keyOfferings, text), jsonField("target_market", &P::targetMarket, trimmedTextListField),
    jsonField("vendor_grade", &P::vendorGrade, text), jsonField("investment_sector", &P::investmentSector, text),
    jsonField("project_budget_range", &P::projectBudgetRange, text));

}  // namespace

EnterpriseProfileDTO EnterpriseProfileDTO::fromJson(const Json& json) {
    P profile = readJsonRecord<P>(json, kProfileFields);
    // Only a JSON string is accepted. A number here leaves nameAr empty, while a text field of the
    // table would turn 42 into "42".
    if (const auto found = json.find("name_ar"); found != json.end() && found->is_string())
        profile.nameAr = toQString(found->get<std::string>());
    return profile;
}

Json EnterpriseProfileDTO::toJson() const { return writeJsonRecord(*this, kProfileFields, RecordFieldWriter{}); }

}  // namespace nuvra
