#pragma once

#include "modules/enterprise_admin/document_registry/contracts/document_registry_records.h"
#include "platform/design_system/design_forward.h"

#include <QColor>
#include <QString>

#include <vector>

namespace nuvra {

// The scope's label, "UNIT" to "PLATFORM".
QString scopeLabel(ScopeType scope);
// Purple, the primary colour, teal, indigo or orange.
QColor scopeColour(ScopeType scope, const design::ControlTheme& theme);
// "FACILITY (Level 4)", followed by the scope's name when the binding names one
// ("FACILITY (Level 4) · Construction Laboratory").
QString scopeChipText(const DocumentNumberingBindingDTO& binding);
// The scheme's name, or its code when the name is empty.
QString bindingSchemeText(const DocumentNumberingBindingDTO& binding);

// The dialog's scope choices in order, with their fixed texts.
const std::vector<ScopeType>& bindingScopeChoices();
QString scopeChoiceText(ScopeType scope);
// Unit, facility and organization bindings may name their scope.
bool scopeTakesId(ScopeType scope);
// What the scope id field starts with when the scope is chosen.
struct BindingScopeIds {
    QString facilityId;
    QString organizationId;
};
QString scopeIdPrefill(ScopeType scope, const BindingScopeIds& ids);
// The scope id sent: trimmed, none when empty or when the scope takes none.
std::optional<QString> sentScopeId(ScopeType scope, const QString& typed);

}  // namespace nuvra
