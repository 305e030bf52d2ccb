/*
 * Builds the native window while hidden, keeps its title bar in step with the system theme, and
 * pairs onCreate with onDestroy. created_ ties this together: create sets it once a native handle
 * exists, and destroyWindow acts only while it is set. Theme changes travel by signal:
 * applySystemTheme asks the source, and its answer reaches the title bar first and the subclass
 * hook second.
 */
#include "host/top_level_window.h"

#include "host/engine/engine.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace nuvra::host {

TopLevelWindow::TopLevelWindow(std::unique_ptr<SystemThemeSource> themeSource, std::unique_ptr<TitleBarTheme> titleBar)
    : themeSource_(std::move(themeSource)), titleBar_(std::move(titleBar)) {
    // Both collaborators may be null: without a source nothing is requested, and without a title
    // bar the hooks still run.
    if (themeSource_) {
        connect(themeSource_.get(), &SystemThemeSource::darkModeRead, this, [this](bool dark) {
            if (titleBar_) {
                titleBar_->apply(this, dark);
            }
            onSystemThemeApplied(dark);
        });
        connect(themeSource_.get(), &SystemThemeSource::reduceAnimationsRead, this,
                [this](bool reduce) { onSystemAnimationsRead(reduce); });
    }
}

TopLevelWindow::~TopLevelWindow() = default;

bool TopLevelWindow::create(const QString& title, QPoint origin, QSize size) {
    // A second create first ends the earlier window, so onDestroy runs before the next onCreate.
    destroyWindow();
    QScreen* screen = QGuiApplication::screenAt(origin);
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    dpi_ = engine::monitorDpi(screen);
    setWindowTitle(title);
    // Qt scales logical pixels by the screen's ratio itself, which gives the
    // DPI-scaled native rectangle.
    setGeometry(QRect(origin, size));
    winId();  // the native window, still hidden
    if (!windowHandle()) {
        return false;
    }
    if (screen) {
        windowHandle()->setScreen(screen);
    }
    // Set before onCreate, so a destroyWindow call after a failing onCreate still runs onDestroy.
    created_ = true;
    applySystemTheme();
    return onCreate();
}

bool TopLevelWindow::showWindow() {
    const bool wasVisible = isVisible();
    showNormal();
    return wasVisible;
}

void TopLevelWindow::destroyWindow() {
    if (!created_) {
        return;
    }
    // Cleared before the hook, so a destroyWindow call from inside onDestroy returns at once.
    created_ = false;
    onDestroy();
    hide();
}

void TopLevelWindow::setContent(QWidget* content) {
    content_ = content;
    // Null only clears the focus target; a central widget set earlier stays.
    if (!content) {
        return;
    }
    setContentsMargins(0, 0, 0, 0);
    setCentralWidget(content);
    content->setFocus();
}

QRect TopLevelWindow::clientArea() const { return rect(); }

void TopLevelWindow::applySystemTheme() {
    if (themeSource_) {
        themeSource_->request();
    }
}

void TopLevelWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    destroyWindow();
    if (quitOnClose_) {
        QCoreApplication::quit();
    }
}

void TopLevelWindow::changeEvent(QEvent* event) {
    // Qt restores the focus on activation; only an empty focus goes to the content.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && content_ && !focusWidget()) {
        content_->setFocus();
    }
    QMainWindow::changeEvent(event);
}

#ifdef Q_OS_WIN
bool TopLevelWindow::nativeEvent(const QByteArray& eventType, void* message, qintptr* result) {
    // A message handled here reaches neither the theme and font checks nor Qt.
    if (offerNativeMessage(message, result)) {
        return true;
    }
    const auto* msg = static_cast<const MSG*>(message);
    if (msg->message == WM_DWMCOLORIZATIONCOLORCHANGED) {
        applySystemTheme();
    } else if (msg->message == WM_FONTCHANGE) {
        onSystemFontsChanged();
    }
    return QMainWindow::nativeEvent(eventType, message, result);
}
#endif

}  // namespace nuvra::host
