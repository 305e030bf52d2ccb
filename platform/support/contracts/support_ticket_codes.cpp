/*
 * Maps the three ticket enumerations to wire codes and Arabic labels through one constant table
 * each. fromCode walks a table from code to member and rowOf walks the same table from member to
 * row, so a code written by wireCode reads back as the same member. A new member needs a row in
 * its table and an entry in the header's member list. The emoji come from a switch instead, so a
 * new ticket type needs a case there too.
 */
#include "platform/support/contracts/support_ticket_codes.h"

#include <array>

namespace nuvra {
namespace {

// Ties a member to both of its texts. The label holds UTF-8 and the code plain ASCII, which is why
// the two are converted to QString differently below.
template <typename E>
struct CodeRow {
    E member;
    const char* code;
    const char* label;
};

constexpr std::array<CodeRow<SupportTicketType>, 3> kTypes{{
    {SupportTicketType::bug, "BUG", "مشكلة برمجية"},
    {SupportTicketType::suggestion, "SUGGESTION", "مقترح تطوير"},
    {SupportTicketType::inquiry, "INQUIRY", "استفسار عام"},
}};
constexpr std::array<CodeRow<SupportTicketSeverity>, 4> kSeverities{{
    {SupportTicketSeverity::low, "LOW", "منخفض"},
    {SupportTicketSeverity::normal, "NORMAL", "عادي"},
    {SupportTicketSeverity::high, "HIGH", "مهم"},
    {SupportTicketSeverity::critical, "CRITICAL", "حرج"},
}};
constexpr std::array<CodeRow<SupportTicketStatus>, 4> kStatuses{{
    {SupportTicketStatus::pending, "PENDING", "بانتظار المراجعة"},
    {SupportTicketStatus::inProgress, "IN_PROGRESS", "قيد المتابعة"},
    {SupportTicketStatus::resolved, "RESOLVED", "تمت المعالجة"},
    {SupportTicketStatus::rejected, "REJECTED", "مرفوض / مغلق"},
}};

template <typename E, std::size_t N>
E fromCode(const std::array<CodeRow<E>, N>& rows, const std::optional<QString>& code, E fallback) {
    if (!code) return fallback;
    // Only the incoming code is changed, so the codes in the tables must be upper case:
    // "in_progress" becomes "IN_PROGRESS" and finds its row. toUpper does not depend on the
    // system's locale.
    const QString upper = code->toUpper();
    for (const auto& row : rows) {
        if (upper == QLatin1String(row.code)) return row.member;
    }
    return fallback;
}

template <typename E, std::size_t N>
const CodeRow<E>& rowOf(const std::array<CodeRow<E>, N>& rows, E member) {
    for (const auto& row : rows) {
        if (row.member == member) return row;
    }
    // Reached only by a member without a row, which then borrows the texts of the first one.
    return rows.front();
}

}  // namespace

SupportTicketType supportTicketTypeFromCode(const std::optional<QString>& code) {
    return fromCode(kTypes, code, SupportTicketType::bug);
}
SupportTicketSeverity supportTicketSeverityFromCode(const std::optional<QString>& code) {
    return fromCode(kSeverities, code, SupportTicketSeverity::normal);
}
SupportTicketStatus supportTicketStatusFromCode(const std::optional<QString>& code) {
    return fromCode(kStatuses, code, SupportTicketStatus::pending);
}

QString wireCode(SupportTicketType type) { return QLatin1String(rowOf(kTypes, type).code); }
QString wireCode(SupportTicketSeverity severity) { return QLatin1String(rowOf(kSeverities, severity).code); }
QString wireCode(SupportTicketStatus status) { return QLatin1String(rowOf(kStatuses, status).code); }

QString arabicLabel(SupportTicketType type) { return QString::fromUtf8(rowOf(kTypes, type).label); }
QString arabicLabel(SupportTicketSeverity severity) { return QString::fromUtf8(rowOf(kSeverities, severity).label); }
QString arabicLabel(SupportTicketStatus status) { return QString::fromUtf8(rowOf(kStatuses, status).label); }

QString emoji(SupportTicketType type) {
    switch (type) {
    case SupportTicketType::bug: return QStringLiteral("🐞");
    case SupportTicketType::suggestion: return QStringLiteral("💡");
    case SupportTicketType::inquiry: return QStringLiteral("❓");
    }
    // A value outside the enumeration gives a null string.
    return {};
}

}  // namespace nuvra
