#pragma once

#include <QString>

#include <optional>

namespace nuvra {

// Members in the order their codes are matched.
enum class SupportTicketType { bug, suggestion, inquiry };
enum class SupportTicketSeverity { low, normal, high, critical };
enum class SupportTicketStatus { pending, inProgress, resolved, rejected };

// The member whose wire code equals `code` in upper case; nothing or an
// unknown code gives bug, normal and pending.
SupportTicketType supportTicketTypeFromCode(const std::optional<QString>& code);
SupportTicketSeverity supportTicketSeverityFromCode(const std::optional<QString>& code);
SupportTicketStatus supportTicketStatusFromCode(const std::optional<QString>& code);

QString wireCode(SupportTicketType type);
QString wireCode(SupportTicketSeverity severity);
QString wireCode(SupportTicketStatus status);

// Shown as they stand in every interface language.
QString arabicLabel(SupportTicketType type);
QString arabicLabel(SupportTicketSeverity severity);
QString arabicLabel(SupportTicketStatus status);
QString emoji(SupportTicketType type);

inline constexpr SupportTicketType kSupportTicketTypes[] = {SupportTicketType::bug, SupportTicketType::suggestion,
                                                            SupportTicketType::inquiry};
inline constexpr SupportTicketSeverity kSupportTicketSeverities[] = {
    SupportTicketSeverity::low, SupportTicketSeverity::normal, SupportTicketSeverity::high, SupportTicketSeverity::critical};
inline constexpr SupportTicketStatus kSupportTicketStatuses[] = {SupportTicketStatus::pending, SupportTicketStatus::inProgress,
                                                                 SupportTicketStatus::resolved, SupportTicketStatus::rejected};

}  // namespace nuvra
