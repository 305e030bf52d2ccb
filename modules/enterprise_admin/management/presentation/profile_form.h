#pragma once

#include "modules/enterprise_admin/management/models/enterprise_records.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace nuvra {

// What the profile page's form holds: the typed texts as typed, the
// dropdown selections and the two tag lists.
struct EnterpriseProfileForm {
    QString name, code, description;
    QString crNumber, taxNumber, legalEntity;
    QString primaryEmail, primaryPhone, supportPhone, website, address;
    QString sector, isicCode, foundingYear, keyOfferings, investmentSector;
    std::optional<QString> subSector, businessType, enterpriseSize, geographicalScope, workforceSize, businessModel, vendorGrade,
        projectBudgetRange;
    QStringList coreCompetencies, targetMarket;

    bool operator==(const EnterpriseProfileForm&) const = default;
};

// Trimmed, with "LLC" and "CORPORATION" in their stored spelling whatever
// the case.
QString normalizedLegalEntity(const QString& text);
// The legal entity dropdown's value: none for an empty text.
std::optional<QString> legalEntitySelection(const QString& text);

// The form filled from a loaded profile.
EnterpriseProfileForm profileForm(const EnterpriseProfileDTO& profile);

// The whole record a save sends: the form's texts trimmed, the selections
// (the empty text for none), and from the loaded profile its id, status, and
// its enterprise size and year where the form has none.
EnterpriseProfileDTO profileFromForm(const EnterpriseProfileForm& form, const EnterpriseProfileDTO& loaded);

// The branding a save sends: none when no branding was loaded and neither
// image address is set; a set address wins over the loaded one.
std::optional<EnterpriseBrandingDTO> brandingToSave(const std::optional<EnterpriseBrandingDTO>& loaded,
                                                    const std::optional<QString>& logoUrl,
                                                    const std::optional<QString>& faviconUrl);

}  // namespace nuvra
