#pragma once

#include "modules/enterprise_admin/management/models/enterprise_profile_dto.h"

#include <QString>
#include <QStringList>
#include <Qt>

namespace nuvra::dashboard_rules {

inline constexpr double kMinCardWidth = 220;
inline constexpr int kMaxColumns = 4;
inline constexpr double kCardGap = 16;

// "نشط" or "ACTIVE" for an active status by direction; any other as it is.
QString statusLabel(const QString& status, Qt::LayoutDirection direction);

// The header's second line as shown: each non-empty fact of code, legal
// entity and sector, the first two each followed by a "•".
QStringList factLine(const EnterpriseProfileDTO& profile);
inline const QString kBullet = QStringLiteral("•");

// How an activity row marks its type.
enum class ActivityTone { primary, success, warning };
struct ActivityGlyph {
    QString icon;
    ActivityTone tone;
};
ActivityGlyph activityGlyph(const QString& type);

// Columns of the figure grid at a width.
int figureColumns(double width, double gap = kCardGap);

// "—" for an empty name.
QString shownName(const QString& name);

}  // namespace nuvra::dashboard_rules
