#pragma once

#include "modules/enterprise_admin/security/models/role_records.h"

#include "platform/localization/translation_text.h"

#include <QString>

// The roles registry's width rules and display texts (pure, so every
// breakpoint and text can be tested both sides).
namespace nuvra::roles_registry {

// Below 650 the create button stands under the header texts.
bool headerStacks(int width);
// Below 750 the view choice leaves the filter row for a row of its own.
bool viewModeOnOwnRow(int width);
// Each KPI card is 200 wide; over 1000 the five share the row's width.
int kpiCardWidth(int rowWidth, int gap);

// The key's text with its {name} placeholders filled, also in the fallback.
QString formatted(const char* key, const char* fallback, const TranslationArgs& args);

// "Showing 1–10 of 25 security roles".
QString rangeText(qint64 page, qint64 pageSize, qint64 total);
// The creation time's date part ("—" when the role has none).
QString createdDate(const std::optional<QString>& createdAt);
// The italic text a card shows for a role without a description.
QString descriptionPlaceholder(bool isSystemRole);
QString typeBadge(bool isSystemRole);
QString statusBadge(bool isActive);
// "المستخدمون المعيّنون لهذا الدور (3)".
QString holdersTooltip(qint64 usersCount);
// The confirmation's question for one custom role.
QString deleteQuestion(const QString& name, const QString& code);

// One audit event as the drawer's timeline shows it.
struct AuditEntry {
    QString title;
    QString time;
    QString description;
};
AuditEntry auditEntry(const RoleAuditEventDTO& event);

}  // namespace nuvra::roles_registry
