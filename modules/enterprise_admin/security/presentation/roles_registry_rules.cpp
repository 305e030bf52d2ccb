/*
 * Turns widths, counts and role records into the layout decisions and display strings of the roles
 * registry. The functions hold no state, so a result depends on the arguments and, for translated
 * texts, on what eaTr() returns. Translated texts pass through formatted(), and timestamps are
 * shortened by beforeT().
 */
#include "modules/enterprise_admin/security/presentation/roles_registry_rules.h"

#include "modules/enterprise_admin/integration/localization_adapter.h"
#include "modules/enterprise_admin/security/presentation/registry_page_parts.h"

#include <algorithm>

namespace nuvra::roles_registry {

bool headerStacks(int width) { return width < 650; }

bool viewModeOnOwnRow(int width) { return width < 750; }

// Five cards have four gaps between them: a row of 1248 with gap 12 gives (1248 - 48) / 5 = 240,
// and integer division drops any remainder.
int kpiCardWidth(int rowWidth, int gap) { return rowWidth > 1000 ? (rowWidth - 4 * gap) / 5 : 200; }

QString formatted(const char* key, const char* fallback, const TranslationArgs& args) {
    QString shown = eaTr(QString::fromLatin1(key), args, QString::fromUtf8(fallback));
    // Runs over whichever text came back, so a {name} still standing in it, as in a fallback, is
    // filled here.
    for (const auto& [name, value] : args) shown.replace(u'{' + name + u'}', value);
    return shown;
}

QString rangeText(qint64 page, qint64 pageSize, qint64 total) {
    // Pages count from 1: page 3 of size 10 over 25 rows gives 21 to min(30, 25) = 25. Without
    // rows both ends are 0.
    const qint64 first = total == 0 ? 0 : (page - 1) * pageSize + 1;
    const qint64 last = std::min(page * pageSize, total);
    return formatted("roleRangeText", "Showing {first}–{last} of {total} security roles",
                     {{QStringLiteral("first"), QString::number(first)},
                      {QStringLiteral("last"), QString::number(last)},
                      {QStringLiteral("total"), QString::number(total)}});
}

namespace {
// Text without a 'T' comes back whole, so "yesterday" stays "yesterday".
QString beforeT(const QString& text) {
    const qsizetype at = text.indexOf(u'T');
    return at < 0 ? text : text.left(at);
}
}  // namespace

QString createdDate(const std::optional<QString>& createdAt) { return createdAt ? beforeT(*createdAt) : QStringLiteral("—"); }

QString descriptionPlaceholder(bool isSystemRole) {
    return isSystemRole ? formatted("roleSystemPlaceholder", "دور نظام محمي للبنية التحتية", {})
                        : formatted("roleCustomPlaceholder", "دور مخصص لمنشآت ومؤسسات المنصة", {});
}

QString holdersTooltip(qint64 usersCount) {
    return formatted("roleHoldersTooltip", "المستخدمون المعيّنون لهذا الدور", {}) + QStringLiteral(" (") +
           QString::number(usersCount) + u')';
}

QString deleteQuestion(const QString& name, const QString& code) {
    return formatted("roleDeleteConfirm",
                     "Are you sure you want to delete custom security role \"{name}\" ({code})? This action cannot be undone.",
                     {{QStringLiteral("name"), name}, {QStringLiteral("code"), code}});
}

QString typeBadge(bool isSystemRole) { return isSystemRole ? QStringLiteral("SYSTEM") : QStringLiteral("CUSTOM"); }

QString statusBadge(bool isActive) { return isActive ? QStringLiteral("ACTIVE") : QStringLiteral("INACTIVE"); }

AuditEntry auditEntry(const RoleAuditEventDTO& event) {
    // The event is const and replace() edits in place, so the type is copied first.
    return {QString(event.eventType).replace(u'_', u' '), beforeT(event.createdAt), registry_kit::payloadText(event.payload)};
}

}  // namespace nuvra::roles_registry
