/*
 * Puts a visual theme on the whole application or on a single widget, as palette, font and style
 * sheet. Application-wide state remembers what was applied last, so unchanged parts are skipped. A
 * widget's own theme travels as a dynamic property, and lookups climb the parents to find the
 * nearest one before using the application's theme.
 */
#include "platform/theme/applier/visual_theme_applier.h"

#include "platform/theme/applier/visual_theme_palette.h"
#include "platform/theme/applier/visual_theme_style_sheet.h"
#include "platform/theme/typography/font_availability.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#include <QVariant>
#include <QWidget>

// Lets a QVariant hold the shared theme pointer that applyToWidget() stores and visualThemeFor()
// reads back.
Q_DECLARE_METATYPE(std::shared_ptr<const nuvra::theme::VisualTheme>)

namespace nuvra::theme {
namespace {

constexpr char kThemeProperty[] = "nuvraVisualTheme";

struct ApplicationState {
    std::shared_ptr<const VisualTheme> theme;
    QString styleSheet;
    int styleSheetApplications = 0;
    bool fusionInstalled = false;
};

ApplicationState& state() {
    static ApplicationState s;
    return s;
}

QFont themeFont(const VisualTheme& theme, const QFont& base) { return fontForStyle(theme.textTheme[TextRole::bodyMedium], base); }

}  // namespace

// Copies the theme, so the caller's object may go away afterwards.
void VisualThemeApplier::applyToApplication(const VisualTheme& theme) {
    applyToApplication(std::make_shared<const VisualTheme>(theme));
}

void VisualThemeApplier::applyToApplication(std::shared_ptr<const VisualTheme> shared) {
    if (shared == nullptr) return;
    const VisualTheme& theme = *shared;
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    // Without a QApplication nothing is applied or remembered, so applicationTheme() keeps its
    // earlier value.
    if (app == nullptr) return;
    ApplicationState& s = state();
    // Once: with a style sheet set, style() is the sheet's wrapper, not Fusion.
    if (!s.fusionInstalled) {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        s.fusionInstalled = true;
    }
    const QPalette palette = paletteFor(theme);
    // Setting a palette or font makes Qt notify the widgets, so equal values are skipped.
    if (palette != QApplication::palette()) QApplication::setPalette(palette);
    const QFont font = themeFont(theme, QApplication::font());
    const bool fontChanged = font != QApplication::font();
    if (fontChanged) QApplication::setFont(font);

    QString sheet = styleSheetFor(theme);
    // Widgets polished under a style sheet keep the font they had then; only
    // a repolish hands them a new application font.
    if (sheet != s.styleSheet || (fontChanged && !sheet.isEmpty())) {
        // Qt restyles a widget once per ancestor when one sheet replaces
        // another; dropping the old sheet first restyles each widget once.
        if (!sheet.isEmpty() && !app->styleSheet().isEmpty()) app->setStyleSheet(QString());
        app->setStyleSheet(sheet);
        // Moved only after the last use of the sheet; the stored copy is what the next call
        // compares with.
        s.styleSheet = std::move(sheet);
        ++s.styleSheetApplications;
    }
    // Recorded last, once everything is applied. The local reference stays valid because the
    // object it names is now owned by the state.
    s.theme = std::move(shared);
}

void VisualThemeApplier::applyToWidget(QWidget* widget, const VisualTheme& theme) {
    if (widget == nullptr) return;
    auto shared = std::make_shared<const VisualTheme>(theme);
    // The property shares ownership, so the theme lives as long as the widget carries it.
    widget->setProperty(kThemeProperty, QVariant::fromValue(shared));
    // A child widget does not paint its palette background by default, so the new background
    // colour could stay invisible.
    widget->setAutoFillBackground(true);
    widget->setPalette(paletteFor(theme));
    widget->setFont(themeFont(theme, widget->font()));
    widget->setStyleSheet(styleSheetFor(theme));
}

std::shared_ptr<const VisualTheme> VisualThemeApplier::applicationTheme() { return state().theme; }

int VisualThemeApplier::styleSheetApplications() { return state().styleSheetApplications; }

void VisualThemeApplier::resetForTesting() {
    ApplicationState& s = state();
    s = ApplicationState{};
    // The remembered sheet is now empty, so the real one is cleared to match. Palette and font
    // stay as they are, and the next apply installs Fusion again.
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) app->setStyleSheet(QString());
}

// The nearest themed ancestor wins, starting with the widget itself. A null widget gets the
// application's theme, which is null until one has been applied.
std::shared_ptr<const VisualTheme> visualThemeFor(const QWidget* widget) {
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        const QVariant carried = w->property(kThemeProperty);
        if (carried.isValid()) {
            if (auto theme = carried.value<std::shared_ptr<const VisualTheme>>()) return theme;
        }
    }
    return state().theme;
}

std::shared_ptr<const NuvraTheme> nuvraThemeFor(const QWidget* widget) {
    // The temporary shared pointer lives until the end of the full expression, so the raw pointer
    // is valid throughout the call.
    return NuvraThemeExtension::nuvra(visualThemeFor(widget).get());
}

}  // namespace nuvra::theme
