#pragma once

// Headless screenshots with the program's bundled fonts and the light control
// theme's colours, instead of the offscreen platform's defaults.

#include "platform/design_system/support/control_theme.h"
#include "platform/theme/typography/bundled_fonts.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QPalette>

namespace nuvra::testing {

inline QPalette screenshotPalette(const design::ControlTheme& t) {
    QPalette p;
    p.setColor(QPalette::Window, t.canvas);
    p.setColor(QPalette::WindowText, t.onSurface);
    p.setColor(QPalette::Base, t.surface);
    p.setColor(QPalette::AlternateBase, t.cardBackground);
    p.setColor(QPalette::Text, t.onSurface);
    p.setColor(QPalette::PlaceholderText, t.muted);
    p.setColor(QPalette::Button, t.surface);
    p.setColor(QPalette::ButtonText, t.onSurface);
    p.setColor(QPalette::Highlight, t.primary);
    p.setColor(QPalette::HighlightedText, t.onPrimary);
    return p;
}

// Sets the look for as long as it lives and puts the application's font and
// palette back afterwards, so later tests start from the defaults.
class ScreenshotLook {
public:
    ScreenshotLook() : previousFont_(QApplication::font()) {
        const QString sourceDir = qEnvironmentVariable("NUVRA_SOURCE_DIR", QDir::currentPath());
        theme::registerBundledFonts(QDir(sourceDir).filePath(QStringLiteral("assets/fonts")));
        QApplication::setPalette(screenshotPalette(design::controlThemeFor(nullptr)));
    }
    ~ScreenshotLook() {
        QApplication::setFont(previousFont_);
        QApplication::setPalette(QPalette());
    }
    ScreenshotLook(const ScreenshotLook&) = delete;
    ScreenshotLook& operator=(const ScreenshotLook&) = delete;

    // The bundled face that covers the language's script.
    static void useFontFor(const QString& language) {
        QApplication::setFont(
            QFont(language == QLatin1String("ar") ? QStringLiteral("Noto Sans Arabic") : QStringLiteral("Roboto"), 10));
    }

private:
    QFont previousFont_;
};

}  // namespace nuvra::testing
