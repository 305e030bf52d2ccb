/*
 * Assembles the top row of a dialog from left to right in a left-to-right layout: icon tile,
 * texts, an optional extra widget and the close button. Fixed object names let code find the
 * title, subtitle and close button.
 */
#include "modules/work_groups/presentation/dialogs/dialog_header.h"

#include "modules/work_groups/presentation/common/work_groups_ui.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace nuvra::work_groups_ui {

QWidget* dialogHeader(const QString& icon, const QString& title, const QString& subtitle, QWidget* parent,
                      std::function<void()> onClose, QWidget* trailing) {
    // The theme is read once from the parent, and the font and colours below are set from that
    // copy.
    const design::ControlTheme theme = design::controlThemeFor(parent);
    auto* header = new QWidget(parent);
    auto* row = design::flushRow(header, 12);
    row->addWidget(iconTile(icon, theme, header));
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    QLabel* titleLabel = plainLabel(title, header, QStringLiteral("dialog_title"));
    titleLabel->setFont(design::themeFont(theme, theme.type.titleMedium, 700));
    texts->addWidget(titleLabel);
    // An empty subtitle creates no label, so the title has no blank line under it.
    if (!subtitle.isEmpty()) {
        QLabel* line = plainLabel(subtitle, header, QStringLiteral("dialog_subtitle"));
        line->setStyleSheet(QStringLiteral("color:%1;").arg(theme.muted.name()));
        texts->addWidget(line);
    }
    // The texts take the stretch, which keeps the extra widget and the close button at the far
    // end.
    row->addLayout(texts, 1);
    if (trailing) row->addWidget(trailing);
    const QString closeTooltip = platformTr("btn_close");
    auto* close = new design::NuvraIconButton({QStringLiteral("close"), closeTooltip, std::move(onClose)}, header);
    close->setObjectName(QStringLiteral("dialog_close"));
    row->addWidget(close);
    return header;
}

}  // namespace nuvra::work_groups_ui
