/*
 * Pure functions over an override record and the dialog's raw texts, keeping no state, so they can
 * be checked without a page or a back end.
 */
#include "modules/enterprise_admin/security/presentation/ui_access/user_overrides_rules.h"

namespace nuvra::ui_access {

bool overrideAllows(const UserUIAccessOverrideDTO& item) { return item.overrideType == QLatin1String("ALLOW"); }

QString overrideTitle(const UserUIAccessOverrideDTO& item) { return item.screenCode.isEmpty() ? item.screen : item.screenCode; }

QString overridePersonLine(const QString& userLabel, const UserUIAccessOverrideDTO& item) {
    QString line = userLabel + QStringLiteral(": ") + item.personId;
    // An absent reason and a present but empty one both leave the line at "User: per-1".
    if (item.reason && !item.reason->isEmpty()) line += QStringLiteral(" • ") + *item.reason;
    return line;
}

QString overrideSaveErrorText(QString text) {
    const QString prefix = QStringLiteral("Exception: ");
    // Removed wherever it first stands, and only once.
    if (const qsizetype at = text.indexOf(prefix); at >= 0) text.remove(at, prefix.size());
    return text;
}

std::optional<OverrideEntry> readOverrideEntry(const QString& personId, const QString& screen, const QString& overrideType,
                                               const QString& reason) {
    OverrideEntry entry{personId.trimmed(), screen.trimmed(), overrideType, reason.trimmed()};
    // Tested after trimming, so "   " counts as blank; a blank reason is accepted.
    if (entry.personId.isEmpty() || entry.screen.isEmpty()) return std::nullopt;
    return entry;
}

}  // namespace nuvra::ui_access
