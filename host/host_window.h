#pragma once

#include "host/engine/project.h"
#include "host/engine/view_controller.h"
#include "host/top_level_window.h"

#include <memory>

namespace nuvra::host {

// The main window: runs the compiled application in the engine's view,
// registers the native plugins and shows itself on the application's first frame.
class HostWindow : public TopLevelWindow {
    Q_OBJECT

public:
    HostWindow(engine::Project project, std::unique_ptr<SystemThemeSource> themeSource, std::unique_ptr<TitleBarTheme> titleBar);
    ~HostWindow() override;

    engine::ViewController* controller() const { return controller_.get(); }

signals:
    // The application's entry failed; the program should end.
    void applicationFailed(const QString& reason);

protected:
    bool onCreate() override;
    void onDestroy() override;
    void onSystemThemeApplied(bool dark) override;
    void onSystemAnimationsRead(bool reduce) override;
#ifdef Q_OS_WIN
    bool offerNativeMessage(void* message, qintptr* result) override;
    void onSystemFontsChanged() override;
#endif

private:
    engine::Project project_;
    std::unique_ptr<engine::ViewController> controller_;
    bool dark_ = false;
    bool reduceAnimations_ = false;
};

}  // namespace nuvra::host
