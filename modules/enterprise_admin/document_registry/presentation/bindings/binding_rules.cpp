/*
 * Decides how a binding and its scope are worded and coloured, and which scope id the create
 * dialog starts with and sends. The functions work on their arguments alone and change nothing.
 * scopeTakesId is the single place that says which scopes have an id, and sentScopeId relies on
 * it.
 */
#include "modules/enterprise_admin/document_registry/presentation/bindings/binding_rules.h"

#include "platform/design_system/support/control_theme.h"

namespace nuvra {

QString scopeLabel(ScopeType scope) { return wireText(scope); }

QColor scopeColour(ScopeType scope, const design::ControlTheme& theme) {
    // There is no default case, so a compiler that warns about unhandled enum values can point at
    // a scope added later; the return below covers values outside the enum.
    switch (scope) {
    case ScopeType::unit: return QColor(0x9C, 0x27, 0xB0);
    case ScopeType::facility: return theme.primary;
    case ScopeType::organization: return QColor(0x00, 0x96, 0x88);
    case ScopeType::tenant: return QColor(0x3F, 0x51, 0xB5);
    case ScopeType::platform: return QColor(0xFF, 0x98, 0x00);
    }
    return theme.primary;
}

QString scopeChipText(const DocumentNumberingBindingDTO& binding) {
    const QString level =
        scopeLabel(binding.scopeType) + QStringLiteral(" (Level ") + QString::number(binding.scopeLevel) + QLatin1Char(')');
    // A name of blanks only counts as no name, which avoids a dangling separator.
    const QString name = binding.scopeName.trimmed();
    return name.isEmpty() ? level : level + QStringLiteral(" · ") + name;
}

QString bindingSchemeText(const DocumentNumberingBindingDTO& binding) {
    return binding.schemeName.isEmpty() ? binding.schemeCode : binding.schemeName;
}

const std::vector<ScopeType>& bindingScopeChoices() {
    // The position matters: the dialog's scope box reports an index, and index 3 has to mean
    // tenant.
    static const std::vector<ScopeType> choices{ScopeType::unit, ScopeType::facility, ScopeType::organization, ScopeType::tenant,
                                                ScopeType::platform};
    return choices;
}

// The levels are fixed text here, while scopeChipText takes them from the binding.
QString scopeChoiceText(ScopeType scope) {
    switch (scope) {
    case ScopeType::unit: return QStringLiteral("UNIT (Level 5 - Unit Specific)");
    case ScopeType::facility: return QStringLiteral("FACILITY (Level 4 - Facility Specific)");
    case ScopeType::organization: return QStringLiteral("ORGANIZATION (Level 3 - Org Specific)");
    case ScopeType::tenant: return QStringLiteral("TENANT (Level 2 - Tenant Default)");
    case ScopeType::platform: return QStringLiteral("PLATFORM (Level 1 - Platform Default)");
    }
    return {};
}

bool scopeTakesId(ScopeType scope) {
    return scope == ScopeType::unit || scope == ScopeType::facility || scope == ScopeType::organization;
}

// A unit starts with an empty field although it takes an id.
QString scopeIdPrefill(ScopeType scope, const BindingScopeIds& ids) {
    if (scope == ScopeType::facility) return ids.facilityId;
    if (scope == ScopeType::organization) return ids.organizationId;
    return {};
}

// " u-7 " for a unit gives "u-7", while "t-1" for a tenant gives none.
std::optional<QString> sentScopeId(ScopeType scope, const QString& typed) {
    const QString trimmed = typed.trimmed();
    if (!scopeTakesId(scope) || trimmed.isEmpty()) return std::nullopt;
    return trimmed;
}

}  // namespace nuvra
