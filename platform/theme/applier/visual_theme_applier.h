#pragma once

#include "platform/theme/engine/visual_theme.h"

#include <QString>

#include <memory>

class QWidget;

namespace nuvra::theme {

// Puts a visual theme on screen: the Fusion style, the theme's palette and
// font, and its one generated style sheet. The sheet is set only when it
// changed, so one theme change costs one style-sheet application.
class VisualThemeApplier {
public:
    // The whole application. Needs a QApplication.
    static void applyToApplication(const VisualTheme& theme);
    static void applyToApplication(std::shared_ptr<const VisualTheme> theme);
    // One widget subtree that shows another theme than the running one (a
    // preview); nuvraThemeFor finds it from any widget below.
    static void applyToWidget(QWidget* widget, const VisualTheme& theme);

    // The theme last applied to the application, or null.
    static std::shared_ptr<const VisualTheme> applicationTheme();
    // Style sheets set on the application so far (for the benchmark).
    static int styleSheetApplications();
    // Forgets the application theme and the counter (tests).
    static void resetForTesting();
};

// The token set for a widget: the nearest ancestor that carries its own
// theme, else the application's, else the built-in light set. Never null.
std::shared_ptr<const NuvraTheme> nuvraThemeFor(const QWidget* widget);
// The visual theme for a widget by the same rule; null when none applies.
std::shared_ptr<const VisualTheme> visualThemeFor(const QWidget* widget);

}  // namespace nuvra::theme
