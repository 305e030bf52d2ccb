#pragma once

#include "modules/work_groups/data/work_group_status.h"
#include "platform/design_system/design_forward.h"

#include <QColor>
#include <QString>

class QLabel;
class QWidget;

namespace nuvra::work_groups_ui {

// A key of the "work_groups" namespace, and one of "platform".
QString wgTr(const char* key);
QString platformTr(const char* key);

QColor withAlpha(QColor color, double alpha);
// A rounded chip: text in `color` on it at `fillAlpha`, with an optional border at `borderAlpha`.
QString chipStyle(const QColor& color, double fillAlpha, double borderAlpha = 0, int radius = 10);
// A plain-text label (outside text is never rich text).
QLabel* plainLabel(const QString& text, QWidget* parent, const QString& objectName = {});
// An icon drawn on a square tile of the primary colour at 10 % opacity.
QLabel* iconTile(const QString& icon, const design::ControlTheme& theme, QWidget* parent, int size = 40);

// The status label key and colour of a group.
const char* statusLabelKey(WorkGroupStatus status);
QColor statusColor(WorkGroupStatus status, const design::ControlTheme& theme);

}  // namespace nuvra::work_groups_ui
