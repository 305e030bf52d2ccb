#include "modules/enterprise_admin/management/presentation/profile_form.h"

namespace nuvra {

namespace {

std::optional<QString> selectionOf(const QString& value) {
    if (value.isEmpty()) return std::nullopt;
    return value;
}

}  // namespace

QString normalizedLegalEntity(const QString& text) {
    const QString trimmed = text.trimmed();
    for (const QLatin1String known : {QLatin1String("LLC"), QLatin1String("CORPORATION")}) {
        if (trimmed.compare(known, Qt::CaseInsensitive) == 0) return known;
    }
    return trimmed;
}

std::optional<QString> legalEntitySelection(const QString& text) { return selectionOf(normalizedLegalEntity(text)); }

EnterpriseProfileForm profileForm(const EnterpriseProfileDTO& profile) {
    EnterpriseProfileForm form;
    form.name = profile.name;
    form.code = profile.code;
    form.description = profile.description;
    form.crNumber = profile.crNumber;
    form.taxNumber = profile.taxNumber;
    form.legalEntity = normalizedLegalEntity(profile.legalEntity);
    form.primaryEmail = profile.primaryEmail;
    form.primaryPhone = profile.primaryPhone;
    form.supportPhone = profile.supportPhone;
    form.website = profile.website;
    form.address = profile.address;
    form.sector = profile.sector;
    form.subSector = selectionOf(profile.subSector);
    form.isicCode = profile.isicCode;
    form.businessType = selectionOf(profile.businessType);
    form.enterpriseSize = selectionOf(profile.enterpriseSize);
    form.foundingYear = profile.establishedYear > 0 ? QString::number(profile.establishedYear) : QString();
    form.geographicalScope = selectionOf(profile.geographicalScope);
    form.workforceSize = selectionOf(profile.workforceSize);
    form.businessModel = selectionOf(profile.businessModel);
    form.coreCompetencies = profile.coreCompetencies;
    form.keyOfferings = profile.keyOfferings;
    form.targetMarket = profile.targetMarket;
    form.vendorGrade = selectionOf(profile.vendorGrade);
    form.investmentSector = profile.investmentSector;
    form.projectBudgetRange = selectionOf(profile.projectBudgetRange);
    return form;
}

EnterpriseProfileDTO profileFromForm(const EnterpriseProfileForm& form, const EnterpriseProfileDTO& loaded) {
    EnterpriseProfileDTO profile;
    profile.id = loaded.id;
    profile.status = loaded.status;
    profile.name = form.name.trimmed();
    profile.code = form.code.trimmed();
    profile.description = form.description.trimmed();
    profile.crNumber = form.crNumber.trimmed();
    profile.taxNumber = form.taxNumber.trimmed();
    profile.legalEntity = form.legalEntity.trimmed();
    profile.primaryEmail = form.primaryEmail.trimmed();
    profile.primaryPhone = form.primaryPhone.trimmed();
    profile.supportPhone = form.supportPhone.trimmed();
    profile.website = form.website.trimmed();
    profile.address = form.address.trimmed();
    profile.sector = form.sector.trimmed();
    profile.subSector = form.subSector.value_or(QString());
    profile.isicCode = form.isicCode.trimmed();
    profile.businessType = form.businessType.value_or(QString());
    profile.enterpriseSize = form.enterpriseSize.value_or(loaded.enterpriseSize);
    bool isYear = false;
    const qint64 year = form.foundingYear.trimmed().toLongLong(&isYear);
    profile.establishedYear = isYear ? year : loaded.establishedYear;
    profile.geographicalScope = form.geographicalScope.value_or(QString());
    profile.workforceSize = form.workforceSize.value_or(QString());
    profile.businessModel = form.businessModel.value_or(QString());
    profile.coreCompetencies = form.coreCompetencies;
    profile.keyOfferings = form.keyOfferings.trimmed();
    profile.targetMarket = form.targetMarket;
    profile.vendorGrade = form.vendorGrade.value_or(QString());
    profile.investmentSector = form.investmentSector.trimmed();
    profile.projectBudgetRange = form.projectBudgetRange.value_or(QString());
    return profile;
}

std::optional<EnterpriseBrandingDTO> brandingToSave(const std::optional<EnterpriseBrandingDTO>& loaded,
                                                    const std::optional<QString>& logoUrl,
                                                    const std::optional<QString>& faviconUrl) {
    if (!loaded && !logoUrl && !faviconUrl) return std::nullopt;
    EnterpriseBrandingDTO branding = loaded.value_or(EnterpriseBrandingDTO{});
    if (logoUrl) branding.logoUrl = *logoUrl;
    if (faviconUrl) branding.faviconUrl = *faviconUrl;
    return branding;
}

}  // namespace nuvra
