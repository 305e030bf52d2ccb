/*
 * Decides which theme a control is drawn with and tells listeners when that may have changed. A
 * lookup climbs from a widget through its parents to the first one with an override, then asks the
 * installed source, then falls back to the built-in light theme. The source and the override map
 * are function-local statics shared by the functions below, with no locking. The setters store
 * their value first and emit the notifier's signal last, so a slot that looks the theme up again
 * sees the new state.
 */
#include "platform/design_system/support/control_theme.h"

#include "platform/design_system/support/component_tokens.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

namespace nuvra::design {

namespace {

// Text that QColor can't parse gives an invalid colour rather than an error, so a typo in a
// literal below shows only when it is drawn.
QColor hex(const char* text) { return QColor(QString::fromLatin1(text)); }

ControlThemeSource& source() {
    static ControlThemeSource value;
    return value;
}

// The map's key is only an address, which a later widget may reuse; the QPointer goes null when
// the original dies, so the lookup skips a stale entry.
struct OverrideEntry {
    QPointer<QWidget> scope;
    std::shared_ptr<const ControlTheme> theme;
};

QHash<const QWidget*, OverrideEntry>& overrides() {
    static QHash<const QWidget*, OverrideEntry> map;
    return map;
}

}  // namespace

// Gives an empty object for an unknown id and also for an entry that is not an object, so callers
// need no type check. The result is a copy.
Json ControlTheme::getComponentTokens(const QString& componentId) const {
    if (!componentTokens.is_object()) return Json::object();
    const auto it = componentTokens.find(componentId.toStdString());
    if (it == componentTokens.end() || !it->is_object()) return Json::object();
    return *it;
}

ControlTheme ControlTheme::builtInLight() {
    ControlTheme t;
    t.isDark = false;
    t.primary = hex("#1D4ED8");
    t.onPrimary = Qt::white;
    t.secondary = hex("#475569");
    t.onSecondary = Qt::white;
    t.error = hex("#BA1A1A");
    t.onError = Qt::white;
    t.surface = Qt::white;
    t.onSurface = hex("#0F172A");
    t.outline = hex("#60708D");
    t.outlineVariant = hex("#CBD5E1");
    t.onSurfaceVariant = hex("#475569");
    t.primaryContainer = hex("#DBE4FF");
    t.surfaceContainer = hex("#F1F5F9");
    t.surfaceContainerHighest = hex("#E2E8F0");
    t.shadow = Qt::black;
    t.errorContainer = hex("#FFDAD6");
    t.onErrorContainer = hex("#410002");

    t.success = hex("#1F9B74");
    t.warning = hex("#B45309");
    t.info = t.primary;
    t.danger = hex("#DC2626");
    t.cardBackground = hex("#F7FAFF");
    t.canvas = hex("#F7FAFF");
    t.muted = hex("#60708D");
    t.subtle = hex("#8FA0BA");
    t.border = hex("#DCE8F7");
    t.searchBoxBackground = Qt::white;
    t.inputBorder = hex("#CBD5E1");
    t.textPrimary = hex("#0F172A");
    t.textSecondary = hex("#64748B");
    t.sidebarBackground = hex("#0B1F43");
    t.sidebarForeground = Qt::white;
    t.sidebarMutedForeground = hex("#94A3B8");
    t.sidebarSelectedIcon = hex("#60A5FA");
    t.sidebarHoverBackground = withAlpha(Qt::white, 0x14);
    t.sidebarDivider = withAlpha(Qt::white, 0x24);
    t.sidebarSelectedBackground = withAlpha(Qt::white, 0x1F);
    t.tableHeaderBackground = hex("#F1F5F9");
    t.tableRowEven = Qt::white;
    t.tableRowOdd = hex("#F8FAFC");
    t.tableRowHover = hex("#E8EEFA");
    t.tableRowSelected = hex("#DCE7FB");
    t.tableDivider = hex("#DCE8F7");
    return t;
}

ControlTheme ControlTheme::builtInDark() {
    // Starts from light, so roles not reassigned here, such as shadow and sidebarForeground, keep
    // their light values; a role added to builtInLight() reaches dark the same way.
    ControlTheme t = builtInLight();
    t.isDark = true;
    t.primary = hex("#93B4FF");
    t.onPrimary = hex("#00235E");
    t.secondary = hex("#B9C6DA");
    t.onSecondary = hex("#243140");
    t.error = hex("#FFB4AB");
    t.onError = hex("#690005");
    t.surface = hex("#111827");
    t.onSurface = hex("#E5E7EB");
    t.outline = hex("#8B95A5");
    t.outlineVariant = hex("#374151");
    t.onSurfaceVariant = hex("#AAB4C3");
    t.primaryContainer = hex("#1E3A8A");
    t.surfaceContainer = hex("#1F2937");
    t.surfaceContainerHighest = hex("#334155");
    t.errorContainer = hex("#93000A");
    t.onErrorContainer = hex("#FFDAD6");
    // Repeated because the copied info holds light's primary as a value and doesn't follow the new
    // one.
    t.info = t.primary;
    t.success = hex("#34D399");
    t.warning = hex("#FBBF24");
    t.danger = hex("#F87171");
    t.cardBackground = hex("#1A2333");
    t.canvas = hex("#0F1522");
    t.muted = hex("#94A3B8");
    t.subtle = hex("#64748B");
    t.border = hex("#2B3A52");
    t.searchBoxBackground = hex("#111827");
    t.inputBorder = hex("#374151");
    t.textPrimary = hex("#E5E7EB");
    t.textSecondary = hex("#94A3B8");
    t.sidebarBackground = hex("#070F22");
    t.tableHeaderBackground = hex("#1F2937");
    t.tableRowEven = hex("#111827");
    t.tableRowOdd = hex("#162032");
    t.tableRowHover = hex("#22304A");
    t.tableRowSelected = hex("#1E3A8A");
    t.tableDivider = hex("#2B3A52");
    return t;
}

// An explicit weight beats the style's: titleMedium (16 px, 500) with 700 gives 16 px at 700.
// textScale is not applied here.
QFont themeFont(const ControlTheme& theme, const TypeStyle& style, std::optional<int> weight) {
    QFont font;
    if (!theme.fontFamily.isEmpty()) font.setFamilies({theme.fontFamily});
    font.setPixelSize(style.pixelSize);
    font.setWeight(QFont::Weight(weight.value_or(style.weight)));
    return font;
}

ControlThemeNotifier* ControlThemeNotifier::instance() {
    // Never destroyed: a QObject must not outlive the application object.
    static auto* notifier = new ControlThemeNotifier;
    return notifier;
}

void setControlThemeSource(ControlThemeSource value) {
    source() = std::move(value);
    notifyControlThemeChanged();
}

void notifyControlThemeChanged() { emit ControlThemeNotifier::instance()->changed(); }

void setControlThemeOverride(QWidget* scope, std::shared_ptr<const ControlTheme> theme) {
    if (!scope) return;
    if (!theme) {
        overrides().remove(scope);
    } else {
        // Read before the insert, after which it would be true for any scope; replacing a theme
        // then adds no second cleanup connection.
        const bool known = overrides().contains(scope);
        overrides().insert(scope, OverrideEntry{scope, std::move(theme)});
        if (!known) {
            // The lambda uses scope only as a key and never dereferences it.
            QObject::connect(scope, &QObject::destroyed, ControlThemeNotifier::instance(),
                             [scope] { overrides().remove(scope); });
        }
    }
    notifyControlThemeChanged();
}

ControlTheme controlThemeFor(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        const auto it = overrides().constFind(w);
        if (it != overrides().constEnd() && it->scope && it->theme) return *it->theme;
    }
    // With a null widget the loop is skipped and the source, if set, gets null.
    if (source()) return source()(widget);
    return ControlTheme::builtInLight();
}

}  // namespace nuvra::design
