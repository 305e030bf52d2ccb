#pragma once

#include "modules/enterprise_admin/theme/presentation/tabs/editor_tab.h"
#include "platform/common/clock.h"
#include "platform/theme/compiler/compiled_theme_package.h"
#include "platform/theme/engine/visual_theme.h"

#include <QSize>

#include <functional>
#include <optional>

class QLabel;

namespace nuvra {

class MiniAppShell;
class ThemePreviewScope;

namespace design {
class NuvraIconButton;
class NuvraSegmentedControl;
class NuvraSpinner;
template <typename T>
class NuvraDropdown;
}  // namespace design

enum class EditorPreviewDevice { desktop, tablet, mobile };

// The frame size of each device: 980x680, 700x750, 380x700.
QSize editorPreviewDeviceSize(EditorPreviewDevice device);
// "ar" and "ku" read right to left.
Qt::LayoutDirection editorPreviewDirection(const QString& languageCode);
// A failure's non-empty lines, trimmed and joined with "; " (a compilation
// failure's first line alone says only "ThemeCompilationException:").
QString editorPreviewFailureSummary(const QString& failure);

// Compiles the draft (debounced) and shows the sample application under the
// compiled theme in a device frame. A draft that fails to compile or to
// build its visual theme leaves the last valid preview with a warning.
// Reads the draft only; never touches the running theme.
class EditorPreviewTab : public EditorTab {
    Q_OBJECT
public:
    using Compile = std::function<theme::CompiledThemePackage(const theme::ThemeMetadata&)>;
    static constexpr int kDebounceMs = 250;

    // `clock` and `compile` default to the system clock and the standard compiler.
    EditorPreviewTab(std::shared_ptr<ThemeDraftEditingState> draft, std::function<void()> onChanged, QWidget* parent = nullptr,
                     Clock* clock = nullptr, Compile compile = {});
    ~EditorPreviewTab() override;

    void render() override;

    // Cancels the waiting compilation; runs one now (`immediate`) or after
    // the quiet time.
    void triggerDebouncedCompile(bool immediate = false);
    void executeCompilation();

    void setLanguage(const QString& languageCode);
    void toggleBrightness();
    void setDevice(EditorPreviewDevice device);

    int compilationNumber() const { return compilationNumber_; }
    bool isCompiling() const { return compiling_; }
    const std::optional<QString>& errorText() const { return error_; }
    bool hasCompiled() const { return compiled_.has_value(); }
    const QString& language() const { return language_; }
    theme::Brightness brightness() const { return brightness_; }
    EditorPreviewDevice device() const { return device_; }

    QLabel* statusText() const { return statusText_; }
    QLabel* banner() const { return banner_; }
    QLabel* placeholder() const { return placeholder_; }
    QWidget* frame() const { return frame_; }
    ThemePreviewScope* scope() const { return scope_; }
    MiniAppShell* shell() const { return shell_; }
    design::NuvraIconButton* brightnessButton() const { return brightnessButton_; }

private:
    void brightnessFromDraft();
    // Builds the visual theme of the kept compilation; false after a failure (kept as the error).
    bool buildVisual();
    void draw();

    Clock& clock_;
    Compile compile_;
    std::optional<Clock::CallId> pending_;
    int compilationNumber_ = 0;
    std::optional<theme::CompiledThemePackage> compiled_;
    std::optional<theme::VisualTheme> visual_;
    // A device change redraws the frame without re-theming it.
    bool visualApplied_ = false;
    std::optional<QString> error_;
    bool compiling_ = false;
    QString language_ = QStringLiteral("ar");
    theme::Brightness brightness_ = theme::Brightness::light;
    EditorPreviewDevice device_ = EditorPreviewDevice::desktop;
    int compiledRevision_ = -1;
    QString compiledVariant_;

    design::NuvraDropdown<QString>* languageChoice_;
    design::NuvraIconButton* brightnessButton_;
    design::NuvraSegmentedControl* devices_;
    design::NuvraSpinner* spinner_;
    QLabel* statusIcon_;
    QLabel* statusText_;
    QLabel* banner_;
    QLabel* placeholder_;
    QWidget* frame_;
    ThemePreviewScope* scope_;
    MiniAppShell* shell_;
};

}  // namespace nuvra
