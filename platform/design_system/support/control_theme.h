#pragma once

#include "platform/common/json.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace nuvra::design {

// One entry of the type scale (Material 3 names).
struct TypeStyle {
    int pixelSize = 14;
    int weight = 400;  // CSS weight, 100..900
};

// What the design-system controls read of the current theme: the colour
// scheme, the named colour roles, the scales and the component token maps.
// Filled from the compiled theme by the scaffold's source function.
struct ControlTheme {
    bool isDark = false;

    // Colour scheme.
    QColor primary, onPrimary, secondary, onSecondary, error, onError;
    QColor surface, onSurface, outline, outlineVariant;
    std::optional<QColor> onSurfaceVariant, primaryContainer, surfaceContainer, surfaceContainerHighest;
    std::optional<QColor> shadow, errorContainer, onErrorContainer;

    // Roles named by their compiled token keys.
    QColor success, warning, info, danger, cardBackground, canvas, muted, subtle, border;
    QColor searchBoxBackground, inputBorder, textPrimary, textSecondary;
    QColor sidebarBackground, sidebarForeground, sidebarMutedForeground, sidebarSelectedIcon;
    QColor sidebarHoverBackground, sidebarDivider;
    // The sidebar's selected-row fill (not among the roles above in every theme).
    std::optional<QColor> sidebarSelectedBackground;
    QColor tableHeaderBackground, tableRowEven, tableRowOdd, tableRowHover, tableRowSelected, tableDivider;

    struct Spacing {
        double xs = 4, sm = 8, md = 16, lg = 24, xl = 32, xxl = 48;
    } spacing;
    struct Radius {
        double sm = 4, md = 8, lg = 12, circular = 999;
    } radius;
    struct Density {
        double rowHeight = 52, contentPadding = 16, controlHeight = 48;
    } density;
    double elevation = 2;
    // Layout breakpoints (widths from which the small, medium and large layouts apply).
    struct Breakpoints {
        double sm = 600, md = 900, lg = 1200;
    } breakpoints;
    // Ambient text scale on top of the type sizes (1: none).
    double textScale = 1;

    struct TypeScale {
        TypeStyle headlineMedium{28, 400}, headlineSmall{24, 400};
        TypeStyle titleLarge{22, 400}, titleMedium{16, 500}, titleSmall{14, 500};
        TypeStyle bodyMedium{14, 400}, bodySmall{12, 400};
        TypeStyle labelLarge{14, 500}, labelMedium{12, 500}, labelSmall{11, 500};
    } type;
    QString fontFamily;  // empty: the application font

    bool reduceAnimations = false;

    // Component id -> JSON object of compiled tokens.
    Json componentTokens = Json::object();

    // The token map of one component; an empty object when there is none.
    Json getComponentTokens(const QString& componentId) const;

    static ControlTheme builtInLight();
    static ControlTheme builtInDark();
};

// A font of the theme's family at one entry of the type scale.
QFont themeFont(const ControlTheme& theme, const TypeStyle& style, std::optional<int> weight = std::nullopt);

// Where the running theme comes from, for a widget; the scaffold installs a
// source over the theme provider and calls notifyControlThemeChanged() when
// it re-themes.
using ControlThemeSource = std::function<ControlTheme(const QWidget* widget)>;
void setControlThemeSource(ControlThemeSource source);
void notifyControlThemeChanged();

// A subtree drawn under a theme that is not the running one (previews, the
// gallery). Cleared when `scope` is destroyed or with nullptr.
void setControlThemeOverride(QWidget* scope, std::shared_ptr<const ControlTheme> theme);

// The nearest ancestor's own theme, else the running one.
ControlTheme controlThemeFor(const QWidget* widget);

class ControlThemeNotifier : public QObject {
    Q_OBJECT
public:
    static ControlThemeNotifier* instance();
signals:
    void changed();
};

}  // namespace nuvra::design
