#pragma once

#include "platform/theme/compiler/compiled_theme_package.h"
#include "platform/theme/engine/visual_theme.h"

#include <QWidget>

#include <memory>

namespace nuvra {

// A subtree drawn under a theme that is not the running one (the preview
// page and the editor's preview tab). The frame carries its own palette,
// font, style sheet and design tokens, and its own direction; nothing of the
// application (palette, sheet, direction, provider) is touched, and all it
// set dies with it.
class ThemePreviewScope : public QWidget {
    Q_OBJECT
public:
    explicit ThemePreviewScope(QWidget* parent = nullptr);

    // The visual theme of a compiled package; throws what the engine throws
    // (a bad colour), which callers treat like a compile failure.
    static theme::VisualTheme buildPreviewTheme(const theme::CompiledThemePackage& compiled, theme::Brightness brightness,
                                                const QString& languageCode);

    // Re-themes the frame and everything under it in place.
    void setPreviewTheme(const theme::VisualTheme& visual);
    // The direction of the frame only.
    void setPreviewDirection(Qt::LayoutDirection direction);
    // The theme the frame carries, or null before the first.
    std::shared_ptr<const theme::VisualTheme> previewTheme() const;

private:
    bool themed_ = false;
};

}  // namespace nuvra
