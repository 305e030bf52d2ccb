/*
 * Applies the provider's theme once at construction, so widgets are styled before any change, and
 * then lets the transition's signals drive the rest.
 */
#include "platform/theme/application/theme_application_binding.h"

#include "platform/theme/applier/visual_theme_applier.h"
#include "platform/theme/provider/theme_provider.h"

#include <QApplication>
#include <QWidget>

namespace nuvra::theme {

ThemeApplicationBinding::ThemeApplicationBinding(ThemeProvider& provider, Clock& clock) : transition_(provider, clock) {
    VisualThemeApplier::applyToApplication(provider.sharedTheme());
    connect(&transition_, &ThemeTransition::tokensChanged, this, [] {
        // Only schedules a repaint; palette, font and style sheet wait for settled, so frames
        // avoid the cost of restyling.
        for (QWidget* window : QApplication::topLevelWidgets()) window->update();
    });
    connect(&transition_, &ThemeTransition::settled, this,
            [](std::shared_ptr<const VisualTheme> theme) { VisualThemeApplier::applyToApplication(std::move(theme)); });
}

}  // namespace nuvra::theme
