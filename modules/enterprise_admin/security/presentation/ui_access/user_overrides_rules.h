#pragma once

#include "modules/enterprise_admin/security/models/access_rule_records.h"

#include <QString>

// What an override card shows and how the add dialog reads its fields.
namespace nuvra::ui_access {

// Only "ALLOW" as stored allows; any other text shows as a denial.
bool overrideAllows(const UserUIAccessOverrideDTO& item);
// The screen code, else the screen.
QString overrideTitle(const UserUIAccessOverrideDTO& item);
// "<user label>: <person>" and, with a reason, " • <reason>".
QString overridePersonLine(const QString& userLabel, const UserUIAccessOverrideDTO& item);
// A save failure's text without its first "Exception: ".
QString overrideSaveErrorText(QString text);

// The dialog's entries, trimmed; none when the person or the screen is blank.
struct OverrideEntry {
    QString personId;
    QString screen;
    QString overrideType;
    QString reason;  // "" when none was given
};
std::optional<OverrideEntry> readOverrideEntry(const QString& personId, const QString& screen, const QString& overrideType,
                                               const QString& reason);

}  // namespace nuvra::ui_access
