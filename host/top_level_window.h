#pragma once

#include "host/system_theme_source.h"
#include "host/title_bar_theme.h"

#include <QMainWindow>
#include <QPointer>

#include <memory>

namespace nuvra::host {

// A top-level window created hidden at a DPI-scaled place, with a title bar
// that follows the system's light or dark setting and one content widget
// filling its client area.
class TopLevelWindow : public QMainWindow {
    Q_OBJECT

public:
    TopLevelWindow(std::unique_ptr<SystemThemeSource> themeSource, std::unique_ptr<TitleBarTheme> titleBar);
    ~TopLevelWindow() override;

    // Creates the native window (not shown) with origin and size in logical
    // pixels, then runs onCreate.
    bool create(const QString& title, QPoint origin, QSize size);
    // Shows the window normally; answers whether it was visible before.
    bool showWindow();
    // Runs onDestroy and ends the native window.
    void destroyWindow();

    void setQuitOnClose(bool quitOnClose) { quitOnClose_ = quitOnClose; }
    // Fills the client area with the widget and gives it the keyboard focus.
    void setContent(QWidget* content);
    QRect clientArea() const;
    // DPI of the monitor the window was created on.
    double creationDpi() const { return dpi_; }

    // Reads the system setting again; the title bar follows when the read succeeds.
    void applySystemTheme();

protected:
    virtual bool onCreate() { return true; }
    virtual void onDestroy() {}
    // The system setting as last read, after the title bar has followed it.
    virtual void onSystemThemeApplied(bool dark) { Q_UNUSED(dark); }
    virtual void onSystemAnimationsRead(bool reduce) { Q_UNUSED(reduce); }

    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
#ifdef Q_OS_WIN
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;
    // The first look at every native message (for the engine); true when handled.
    virtual bool offerNativeMessage(void* message, qintptr* result) {
        Q_UNUSED(message);
        Q_UNUSED(result);
        return false;
    }
    virtual void onSystemFontsChanged() {}
#endif

private:
    std::unique_ptr<SystemThemeSource> themeSource_;
    std::unique_ptr<TitleBarTheme> titleBar_;
    QPointer<QWidget> content_;
    bool quitOnClose_ = false;
    bool created_ = false;
    double dpi_ = 96.0;
};

}  // namespace nuvra::host
