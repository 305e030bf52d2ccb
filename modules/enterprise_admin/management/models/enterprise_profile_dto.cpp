#include "modules/enterprise_admin/management/models/enterprise_profile_dto.h"

#include "modules/enterprise_admin/security/models/record_reading.h"

namespace nuvra {

using namespace records;

QStringList parseStringList(const Json* value) {
    QStringList out;
    if (!value || !value->is_array()) return out;
    for (const Json& item : *value) {
        const QString text = textForm(item).trimmed();
        if (!text.isEmpty()) out.append(text);
    }
    return out;
}

EnterpriseProfileDTO EnterpriseProfileDTO::fromJson(const Json& json) {
    EnterpriseProfileDTO p;
    p.id = text(json, "id");
    p.code = text(json, "code");
    p.name = text(json, "name");
    p.description = text(json, "description");
    p.crNumber = text(json, "cr_number");
    p.taxNumber = text(json, "tax_number");
    p.legalEntity = text(json, "legal_entity");
    p.primaryEmail = text(json, "primary_email");
    p.primaryPhone = text(json, "primary_phone");
    p.supportPhone = text(json, "support_phone");
    p.website = text(json, "website");
    p.address = text(json, "address");
    p.sector = text(json, "sector");
    p.enterpriseSize = text(json, "enterprise_size", p.enterpriseSize);
    p.establishedYear = truncatedNumber(json, "established_year").value_or(p.establishedYear);
    p.status = text(json, "status", p.status);
    p.subSector = text(json, "sub_sector");
    p.isicCode = text(json, "isic_code");
    p.businessType = text(json, "business_type");
    p.geographicalScope = text(json, "geographical_scope");
    p.workforceSize = text(json, "workforce_size");
    p.businessModel = text(json, "business_model");
    p.coreCompetencies = parseStringList(present(json, "core_competencies"));
    p.keyOfferings = text(json, "key_offerings");
    p.targetMarket = parseStringList(present(json, "target_market"));
    p.vendorGrade = text(json, "vendor_grade");
    p.investmentSector = text(json, "investment_sector");
    p.projectBudgetRange = text(json, "project_budget_range");
    return p;
}

Json textListJson(const QStringList& items) {
    Json list = Json::array();
    for (const QString& item : items) list.push_back(toStdString(item));
    return list;
}

Json EnterpriseProfileDTO::toJson() const {
    return Json{{"id", toStdString(id)},
                {"code", toStdString(code)},
                {"name", toStdString(name)},
                {"description", toStdString(description)},
                {"cr_number", toStdString(crNumber)},
                {"tax_number", toStdString(taxNumber)},
                {"legal_entity", toStdString(legalEntity)},
                {"primary_email", toStdString(primaryEmail)},
                {"primary_phone", toStdString(primaryPhone)},
                {"support_phone", toStdString(supportPhone)},
                {"website", toStdString(website)},
                {"address", toStdString(address)},
                {"sector", toStdString(sector)},
                {"enterprise_size", toStdString(enterpriseSize)},
                {"established_year", establishedYear},
                {"status", toStdString(status)},
                {"sub_sector", toStdString(subSector)},
                {"isic_code", toStdString(isicCode)},
                {"business_type", toStdString(businessType)},
                {"geographical_scope", toStdString(geographicalScope)},
                {"workforce_size", toStdString(workforceSize)},
                {"business_model", toStdString(businessModel)},
                {"core_competencies", textListJson(coreCompetencies)},
                {"key_offerings", toStdString(keyOfferings)},
                {"target_market", textListJson(targetMarket)},
                {"vendor_grade", toStdString(vendorGrade)},
                {"investment_sector", toStdString(investmentSector)},
                {"project_budget_range", toStdString(projectBudgetRange)}};
}

}  // namespace nuvra
