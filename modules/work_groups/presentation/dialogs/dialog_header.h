#pragma once

#include <QString>

#include <functional>

class QLabel;
class QWidget;

namespace nuvra::work_groups_ui {

// A dialog's header row: the icon on a tinted tile, the title with an
// optional muted line under it, and a close cross.
QWidget* dialogHeader(const QString& icon, const QString& title, const QString& subtitle, QWidget* parent,
                      std::function<void()> onClose, QWidget* trailing = nullptr);

}  // namespace nuvra::work_groups_ui
