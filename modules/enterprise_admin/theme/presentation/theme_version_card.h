#pragma once

#include "modules/enterprise_admin/theme/models/theme_view_models.h"

#include <QWidget>

#include <functional>

namespace nuvra {

// One entry of a theme's version history: its badge and title, the active
// chip, the status line and the restore and (when not active) revert buttons.
class ThemeVersionCard : public QWidget {
    Q_OBJECT
public:
    using Action = std::function<void(const QString& version)>;
    ThemeVersionCard(const ThemeVersionViewModel& entry, bool compact, Action onRestore, Action onRevert,
                     QWidget* parent = nullptr);

    // Material orange 800, the colour of the revert action.
    static QColor revertColour() { return QColor(0xEF, 0x6C, 0x00); }
};

}  // namespace nuvra
