#include "modules/enterprise_admin/theme/presentation/shared/theme_miniature_colours.h"

#include "platform/theme/compiler/theme_compiler.h"

#include <QHash>

#include <algorithm>

namespace nuvra {

namespace {

int& compilations() {
    static int count = 0;
    return count;
}

bool isAsciiHexDigit(QChar ch) { return (ch >= u'0' && ch <= u'9') || (ch >= u'a' && ch <= u'f') || (ch >= u'A' && ch <= u'F'); }

QString textOf(const Json& value) {
    if (value.is_null()) return {};
    if (value.is_string()) return QString::fromStdString(value.get<std::string>());
    return QString::fromStdString(value.dump());
}

const Json* tokenOf(const Json& tokens, const char* key) {
    const Json* member = findMember(tokens, key);
    return member != nullptr && !member->is_null() ? member : nullptr;
}

QColor tokenColour(const Json& tokens, const char* key, const QColor& fallback) {
    const Json* member = tokenOf(tokens, key);
    return member ? parseMiniatureHex(*member, fallback) : fallback;
}

QString cacheKey(const theme::ThemeMetadata& m, const QString& variant) {
    const QString stamp = m.status == theme::ThemeStatus::published
                              ? QStringLiteral("v:") + m.version
                              : QStringLiteral("t:") + m.audit.updatedAt.toString(Qt::ISODateWithMs);
    return m.id + QLatin1Char('|') + stamp + QLatin1Char('|') + variant;
}

}  // namespace

QColor parseMiniatureHex(const Json& value, const QColor& fallback) {
    QString text = textOf(value).trimmed();
    if (text.isEmpty()) return fallback;
    if (const auto hash = text.indexOf(QLatin1Char('#')); hash >= 0) text.remove(hash, 1);
    if (text.size() == 6) text.prepend(QStringLiteral("FF"));
    const bool hexOnly = std::all_of(text.begin(), text.end(), [](QChar ch) { return isAsciiHexDigit(ch); });
    if (text.size() != 8 || !hexOnly) return fallback;
    return QColor::fromRgba(text.toUInt(nullptr, 16));
}

ThemeMiniatureColours miniatureColoursOf(const Json& tokens, const QString& variantCode) {
    const bool dark = variantCode == QLatin1String("dark");
    ThemeMiniatureColours c;
    c.sidebar = tokenColour(tokens, "sidebarBackground", QColor(dark ? "#0F172A" : "#F1F5F9"));
    c.sidebarText = tokenColour(tokens, "sidebarForeground", QColor(dark ? "#FFFFFF" : "#0F172A"));
    c.primary = tokenColour(tokens, "primary", QColor("#164FC4"));
    QColor selected = c.primary;
    selected.setAlphaF(0.2f);
    c.selected = tokenColour(tokens, "sidebarSelectedBackground", selected);
    c.canvas = tokenColour(tokens, "canvas", QColor(dark ? "#080E1A" : "#F7FAFF"));
    c.card = tokenColour(tokens, "cardBackground", QColor(dark ? "#1E293B" : "#FFFFFF"));
    c.text = tokenColour(tokens, "onSurface", QColor(dark ? "#F8FAFC" : "#0F172A"));
    const Json* border = tokenOf(tokens, "border");
    if (!border) border = tokenOf(tokens, "outline");
    const QColor borderFallback(dark ? "#334155" : "#CBD5E1");
    c.border = border ? parseMiniatureHex(*border, borderFallback) : borderFallback;
    return c;
}

ThemeMiniatureColours miniatureColoursFor(const theme::ThemePackage& package, const QString& variantCode) {
    static QHash<QString, ThemeMiniatureColours> cache;
    const QString key = cacheKey(package.metadata, variantCode);
    if (const auto it = cache.constFind(key); it != cache.constEnd()) return *it;
    ++compilations();
    ThemeMiniatureColours colours = miniatureColoursOf(Json::object(), variantCode);
    try {
        const theme::CompiledThemePackage compiled = theme::ThemeCompiler::standard().compile(package.metadata);
        colours = miniatureColoursOf(compiled.tokensForVariant(variantCode), variantCode);
    } catch (const std::exception&) {
        // Drawn in the fallback colours: a miniature never fails.
    }
    if (cache.size() > 512) cache.clear();
    cache.insert(key, colours);
    return colours;
}

int miniatureCompilationCount() { return compilations(); }

}  // namespace nuvra
