/*
 * Fills the panel with a header showing the given title, a fixed notice and a muted icon, and
 * nothing that depends on a definition.
 */
#include "platform/dynamic_builder/presentation/dynamic_placeholder_panel.h"

#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/dynamic_builder/presentation/builder_views.h"
#include "platform/dynamic_builder/presentation/dynamic_panel_header.h"

#include <QLabel>
#include <QVBoxLayout>

namespace nuvra::dynamic_builder {

DynamicPlaceholderPanel::DynamicPlaceholderPanel(const QString& title, QWidget* parent) : DynamicBuilderPanel(parent) {
    const auto theme = design::controlThemeFor(this);
    // The null argument is the action, so the header keeps its single row at every width.
    header_ = new DynamicPanelHeader(title, views::text("builderPanelUnavailable"),
                                     views::icon(QStringLiteral("construction"), 24, theme.muted), nullptr, this);
    auto* column = design::paddedColumn(this, QMargins(16, 16, 16, 16));
    column->addWidget(header_);
    // The stretch takes the spare height, which keeps the header at the top.
    column->addStretch(1);
}

}  // namespace nuvra::dynamic_builder
