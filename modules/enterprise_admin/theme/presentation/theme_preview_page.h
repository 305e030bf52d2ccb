/*
 * Declares the page that previews a stored theme package, with the two functions that work out the
 * size of its device frame. The public methods change the selection, device, brightness or
 * direction, and the accessors expose the resulting state and the widgets for reading. Loading and
 * compiling are coroutines that share one generation counter, while the private drawing and
 * placing methods bring the widgets in line with the fields.
 */
#pragma once

#include "modules/enterprise_admin/theme/presentation/shared/theme_width_aware_page.h"
#include "platform/theme/compiler/compiled_theme_package.h"
#include "platform/theme/package/theme_metadata.h"
#include "platform/theme/runtime/tokens/color_scheme.h"

#include <QCoro/QCoroTask>

#include <QSize>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

class QBoxLayout;
class QLabel;
class QScrollArea;
class QStackedWidget;

namespace nuvra {

class ThemePreviewScope;
class ThemeStudioService;

namespace design {
template <typename T>
class NuvraDropdown;
class NuvraButton;
class NuvraIconButton;
class NuvraSegmentedControl;
}  // namespace design

// The preview's device sizes in logical pixels.
enum class ThemePreviewDevice { desktop, tablet, mobile };
QSize themePreviewDeviceSize(ThemePreviewDevice device);
// The frame drawn for a device: its full size when compact, else fitted into the body.
QSize themePreviewFrameSize(ThemePreviewDevice device, bool compact, QSize body);

// One stored package drawn on a sample screen inside a device frame, light
// or dark, in either direction, under its own theme; "Apply" shows it in the
// running application until the provider next resolves its theme.
class ThemePreviewPage : public ThemeWidthAwarePage {
    Q_OBJECT
public:
    // The service must not be null, as compiling calls it without a check.
    explicit ThemePreviewPage(std::shared_ptr<ThemeStudioService> studio, QWidget* parent = nullptr);
    ~ThemePreviewPage() override;

    // Names the pane in front. The message pane serves both the bare prompt and a failed load,
    // compile or build.
    enum class Area { loading, message, preview };
    Area area() const { return area_; }
    // Refers to the page's own list, which a reload replaces; copy a package that has to outlast
    // it.
    const std::vector<theme::ThemePackage>& packages() const { return packages_; }
    const std::optional<theme::ThemePackage>& selected() const { return selected_; }
    ThemePreviewDevice device() const { return device_; }
    theme::Brightness brightness() const { return brightness_; }
    bool isRightToLeft() const { return rightToLeft_; }
    // Compilations started so far (brightness, direction and device reuse the last).
    int compilations() const { return compilations_; }

    ThemePreviewScope* scope() const { return scope_; }
    QWidget* deviceFrame() const { return frame_; }
    QLabel* messageText() const { return message_; }
    QLabel* failureText() const { return failure_; }
    design::NuvraDropdown<QString>* themeChoice() const { return choice_; }
    design::NuvraIconButton* modeToggle() const { return modeToggle_; }
    design::NuvraIconButton* directionToggle() const { return directionToggle_; }
    design::NuvraSegmentedControl* deviceSelector() const { return devices_; }
    design::NuvraButton* applyButton() const { return apply_; }

    void loadThemes();
    void select(const QString& themeId);
    void setDevice(ThemePreviewDevice device);
    void toggleBrightness();
    void toggleDirection();
    void applyLive();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QCoro::Task<> load(quint64 generation);
    QCoro::Task<> compile(quint64 generation);
    void compileSelected();
    void buildAndShow();
    void showMessage(const QString& failure);
    void drawControls();
    void placeFrame();
    void arrange(bool compact) override;
    void restyle();

    std::shared_ptr<ThemeStudioService> studio_;
    std::vector<theme::ThemePackage> packages_;
    std::optional<theme::ThemePackage> selected_;
    // Belongs to selected_. It is empty from the start of a compile until that compile succeeds,
    // and stays empty if it fails.
    std::shared_ptr<const theme::CompiledThemePackage> compiled_;
    // The value doubles as the index of the selected segment.
    ThemePreviewDevice device_ = ThemePreviewDevice::desktop;
    theme::Brightness brightness_ = theme::Brightness::light;
    bool rightToLeft_ = false;
    // Shared by loading and compiling, so starting either makes a pending result of the other
    // stale.
    quint64 generation_ = 0;
    int compilations_ = 0;
    // Has to change together with the current widget of areas_.
    Area area_ = Area::loading;

    // These pointers are set in the constructor and are not deleted by the page's own code; once
    // in the widget tree they belong to their Qt parents.
    QWidget* barControls_;
    QWidget* toolbar_;
    QBoxLayout* toolbarFirstLine_;
    QBoxLayout* toolbarSecondLine_;
    QStackedWidget* areas_;
    QWidget* loading_;
    QWidget* messageArea_;
    QLabel* message_;
    QLabel* failure_;
    QScrollArea* previewScroll_;
    // Carries the frame inside the scroll area: as large as the viewport when wide, the frame plus
    // its margins when compact.
    QWidget* previewHolder_;
    QWidget* frame_;
    // The border between two themes: widgets inside it read the previewed one, the rest of the
    // page the running one.
    ThemePreviewScope* scope_;
    design::NuvraDropdown<QString>* choice_;
    design::NuvraIconButton* modeToggle_;
    design::NuvraIconButton* directionToggle_;
    design::NuvraSegmentedControl* devices_;
    design::NuvraButton* apply_;
    QScrollArea* bodyScroll_;
};

}  // namespace nuvra
