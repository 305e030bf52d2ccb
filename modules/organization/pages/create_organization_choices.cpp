/*
 * Holds the fixed options for an organization's legal form and sector, each a code paired with its
 * Arabic text.
 */
#include "modules/organization/pages/create_organization_choices.h"

namespace nuvra::organization {

const std::vector<WizardChoice>& legalEntityTypes() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and later calls build nothing.
    static const std::vector<WizardChoice> choices{
        {QStringLiteral("LLC"), QStringLiteral("شركة ذات مسؤولية محدودة (LLC)")},
        {QStringLiteral("CLOSED_JOINT_STOCK"), QStringLiteral("شركة مساهمة مقفلة")},
        {QStringLiteral("PUBLIC_JOINT_STOCK"), QStringLiteral("شركة مساهمة عامة")},
        {QStringLiteral("SOLE_PROPRIETORSHIP"), QStringLiteral("مؤسسة فردية")},
    };
    return choices;
}

const std::vector<WizardChoice>& organizationSectors() {
    // The codes are plain data and stay the same in any language; only the second text of a pair
    // is meant for reading.
    static const std::vector<WizardChoice> choices{
        {QStringLiteral("HEALTHCARE"), QStringLiteral("الرعاية الصحية والخدمات الطبية")},
        {QStringLiteral("TECHNOLOGY"), QStringLiteral("التكنولوجيا والحلول البرمجية")},
        {QStringLiteral("COMMERCIAL"), QStringLiteral("التجارة والحلول اللوجستية")},
        {QStringLiteral("GOVERNMENT"), QStringLiteral("القطاع الحكومي والمنظمات")},
    };
    return choices;
}

}  // namespace nuvra::organization
