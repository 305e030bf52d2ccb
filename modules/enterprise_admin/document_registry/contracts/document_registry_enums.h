#pragma once

#include <QString>

namespace nuvra {

// The registry's enums. Each is read from its wire text (upper-cased, no
// trimming) with a fallback member for unknown texts, and written as its
// wire text.
enum class ScopeType { unit, facility, organization, tenant, platform };
enum class ResetPolicy { yearly, monthly, never };
enum class SchemeStatus { active, inactive, deprecated };
enum class SchemeVersionStatus { draft, published, retired };
enum class OfficialRegistryStatus { reserved, issued, voided, revoked, superseded };
enum class OfficialRegistryDirection { incoming, outgoing };

ScopeType scopeTypeFromString(const QString& text);
ResetPolicy resetPolicyFromString(const QString& text);
SchemeStatus schemeStatusFromString(const QString& text);
SchemeVersionStatus schemeVersionStatusFromString(const QString& text);
OfficialRegistryStatus officialRegistryStatusFromString(const QString& text);
OfficialRegistryDirection officialRegistryDirectionFromString(const QString& text);

QString wireText(ScopeType value);
QString wireText(ResetPolicy value);
QString wireText(SchemeStatus value);
QString wireText(SchemeVersionStatus value);
QString wireText(OfficialRegistryStatus value);
QString wireText(OfficialRegistryDirection value);

// How narrow a scope is: unit 5 down to platform 1.
int scopeLevel(ScopeType value);

}  // namespace nuvra
