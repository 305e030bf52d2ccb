#include "modules/enterprise_admin/theme/presentation/shared/theme_preview_scope.h"

#include "platform/design_system/theme_binding/control_theme_binding.h"
#include "platform/theme/applier/visual_theme_applier.h"
#include "platform/theme/engine/nuvra_theme_engine.h"

namespace nuvra {

ThemePreviewScope::ThemePreviewScope(QWidget* parent) : QWidget(parent) { setObjectName(QStringLiteral("theme_preview_scope")); }

theme::VisualTheme ThemePreviewScope::buildPreviewTheme(const theme::CompiledThemePackage& compiled, theme::Brightness brightness,
                                                        const QString& languageCode) {
    return theme::NuvraThemeEngine::buildTheme(brightness, compiled, languageCode);
}

void ThemePreviewScope::setPreviewTheme(const theme::VisualTheme& visual) {
    theme::VisualThemeApplier::applyToWidget(this, visual);
    themed_ = true;
    design::setControlThemeOverride(this, std::make_shared<const design::ControlTheme>(
                                              design::controlThemeFrom(&visual, *theme::NuvraThemeExtension::nuvra(visual))));
}

void ThemePreviewScope::setPreviewDirection(Qt::LayoutDirection direction) { setLayoutDirection(direction); }

std::shared_ptr<const theme::VisualTheme> ThemePreviewScope::previewTheme() const {
    return themed_ ? theme::visualThemeFor(this) : nullptr;
}

}  // namespace nuvra
