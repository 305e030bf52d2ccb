/*
 * Holds the small building blocks the work-group screens share: translated texts, style sheet
 * fragments, labels, icon tiles, and the label key and colour of a group status. Chips and tiles
 * get their translucent fills through the same two colour helpers. Nothing here keeps state, and
 * theme colours come from the theme the caller passes in.
 */
#include "modules/work_groups/presentation/common/work_groups_ui.h"

#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/icons.h"
#include "platform/design_system/support/label_style.h"
#include "platform/localization/platform_localization_engine.h"

#include <QLabel>

namespace nuvra::work_groups_ui {

QString wgTr(const char* key) { return PlatformLocalizationEngine::translate(QString::fromLatin1(key), u"work_groups"); }

QString platformTr(const char* key) { return PlatformLocalizationEngine::translate(QString::fromLatin1(key)); }

// Works on its own copy, so the caller's colour keeps its alpha.
QColor withAlpha(QColor color, double alpha) {
    color.setAlphaF(float(alpha));
    return color;
}

namespace {
// Writes the three channels as 0 to 255 and alpha as a fraction of 1. QString::arg formats numbers
// without the user's locale, so the decimal mark stays a point and cannot be taken for a comma
// between values.
QString rgba(const QColor& color) {
    return QStringLiteral("rgba(%1,%2,%3,%4)").arg(color.red()).arg(color.green()).arg(color.blue()).arg(color.alphaF());
}
}  // namespace

QString chipStyle(const QColor& color, double fillAlpha, double borderAlpha, int radius) {
    // color.name() gives "#rrggbb" without alpha, so the text stays opaque while the fill is
    // translucent. The first arg call fills %1 and %2, the second puts the radius into %3.
    QString style = QStringLiteral("color:%1;background:%2;border-radius:%3px;padding:2px 10px;")
                        .arg(color.name(), rgba(withAlpha(color, fillAlpha)))
                        .arg(radius);
    if (borderAlpha > 0) style += QStringLiteral("border:1px solid %1;").arg(rgba(withAlpha(color, borderAlpha)));
    return style;
}

QLabel* plainLabel(const QString& text, QWidget* parent, const QString& objectName) {
    auto* label = design::makePlainLabel(text, parent);
    if (!objectName.isEmpty()) label->setObjectName(objectName);
    return label;
}

QLabel* iconTile(const QString& icon, const design::ControlTheme& theme, QWidget* parent, int size) {
    auto* tile = new QLabel(parent);
    tile->setFixedSize(size, size);
    tile->setAlignment(Qt::AlignCenter);
    // The icon takes half the tile plus 4 pixels: a 40 pixel tile gets a 24 pixel icon.
    tile->setPixmap(design::iconPixmap(icon, size / 2 + 4, theme.primary));
    tile->setStyleSheet(
        QStringLiteral("background:%1;border-radius:%2px;").arg(rgba(withAlpha(theme.primary, 0.10))).arg(int(theme.radius.md)));
    return tile;
}

// Returns a string literal, so the pointer stays valid for good. The return after the switch
// covers a value outside the four members and matches draft.
const char* statusLabelKey(WorkGroupStatus status) {
    switch (status) {
    case WorkGroupStatus::draft: return "status_draft";
    case WorkGroupStatus::active: return "status_active";
    case WorkGroupStatus::suspended: return "status_suspended";
    case WorkGroupStatus::archived: return "status_archived";
    }
    return "status_draft";
}

QColor statusColor(WorkGroupStatus status, const design::ControlTheme& theme) {
    switch (status) {
    case WorkGroupStatus::draft: return theme.secondary;
    case WorkGroupStatus::active: return theme.success;
    case WorkGroupStatus::suspended: return theme.warning;
    case WorkGroupStatus::archived: return theme.muted;
    }
    return theme.secondary;
}

}  // namespace nuvra::work_groups_ui
