/*
 * Holds the display rules of the dashboard as plain functions that turn a record or a width into
 * the text, icon, tone or column count to show, without touching a widget.
 */
#include "modules/enterprise_admin/management/presentation/dashboard_rules.h"

#include "platform/design_system/components/views/card_grid_layout.h"

namespace nuvra::dashboard_rules {

QString statusLabel(const QString& status, Qt::LayoutDirection direction) {
    // The comparison ignores case, while a status that does not match keeps the casing it came
    // with.
    if (status.toUpper() != QLatin1String("ACTIVE")) return status;
    return direction == Qt::RightToLeft ? QStringLiteral("نشط") : QStringLiteral("ACTIVE");
}

QStringList factLine(const EnterpriseProfileDTO& profile) {
    QStringList parts;
    if (!profile.code.isEmpty()) parts << profile.code << kBullet;
    if (!profile.legalEntity.isEmpty()) parts << profile.legalEntity << kBullet;
    if (!profile.sector.isEmpty()) parts << profile.sector;
    return parts;
}

ActivityGlyph activityGlyph(const QString& type) {
    if (type == QLatin1String("UPDATE")) return {QStringLiteral("edit"), ActivityTone::primary};
    if (type == QLatin1String("CREATE")) return {QStringLiteral("add_circle"), ActivityTone::success};
    // Matching is exact, so "update" in lower case lands here too.
    return {QStringLiteral("security"), ActivityTone::warning};
}

int figureColumns(double width, double gap) { return design::cardgrid::resolveColumns(kMaxColumns, width, kMinCardWidth, gap); }

QString shownName(const QString& name) { return name.isEmpty() ? QStringLiteral("—") : name; }

}  // namespace nuvra::dashboard_rules
