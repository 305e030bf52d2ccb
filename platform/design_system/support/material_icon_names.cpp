/*
 * Reads the icon font's name list from the program's resources and turns requested icon names into
 * codepoints. The shipped table is parsed once, stripped of names the font cannot draw, and shared
 * by later calls. A lookup first maps the requested name to one the table holds, going from a
 * style suffix to the plain name if need be, and then reads its codepoint.
 */
#include "platform/design_system/support/material_icon_names.h"

#include <QFile>
#include <QLoggingCategory>
#include <QRawFont>

#include <array>

namespace nuvra::design {
namespace {

Q_LOGGING_CATEGORY(lcIconTable, "nuvra.icons")

constexpr char kTableResource[] = ":/assets/icons/MaterialIcons-Regular.codepoints";
bool isNameCharacter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'_'; }

bool isIconName(const QString& name) {
    if (name.isEmpty()) return false;
    for (QChar c : name) {
        if (!isNameCharacter(c)) return false;
    }
    return true;
}

}  // namespace

MaterialIconTable parseMaterialIconTable(const QByteArray& text) {
    MaterialIconTable table;
    for (const QByteArray& raw : text.split('\n')) {
        // Repeated spaces, tabs and a trailing carriage return collapse before the split, so a
        // CRLF file reads the same. A blank line still gives one empty part and fails the size
        // check below.
        const QList<QByteArray> parts = raw.simplified().split(' ');
        if (parts.size() != 2) continue;
        const QString name = QString::fromLatin1(parts[0]);
        bool ok = false;
        const uint codepoint = parts[1].toUInt(&ok, 16);
        // Zero and values past 0x10FFFF, the last Unicode code point, are dropped. For a name
        // listed twice, insert() keeps the later codepoint.
        if (!ok || !isIconName(name) || codepoint == 0 || codepoint > 0x10FFFF) continue;
        table.insert(name, char32_t(codepoint));
    }
    return table;
}

const MaterialIconTable& materialIconTable() {
    // Runs on the first call only, so a table that could not be opened is logged once and stays
    // empty for the rest of the process.
    static const MaterialIconTable table = [] {
        QFile file(QString::fromLatin1(kTableResource));
        if (!file.open(QIODevice::ReadOnly)) {
            qCCritical(lcIconTable) << "the icon codepoint table is missing from the program's resources";
            return MaterialIconTable{};
        }
        MaterialIconTable parsed = parseMaterialIconTable(file.readAll());
        QFile fontFile(QString::fromLatin1(kMaterialIconFontResource));
        const QRawFont font(fontFile.open(QIODevice::ReadOnly) ? fontFile.readAll() : QByteArray(), 24);
        for (auto it = parsed.begin(); it != parsed.end();) {
            // When the font does not load, the names all stay instead of all being dropped.
            // erase() returns the next entry, so the iterator is stepped by hand only when nothing
            // was removed.
            if (font.isValid() && !font.supportsCharacter(uint(it.value()))) {
                it = parsed.erase(it);
            } else {
                ++it;
            }
        }
        return parsed;
    }();
    return table;
}

QString resolveMaterialIconName(const QString& name, const MaterialIconTable& table) {
    if (table.contains(name)) return name;
    struct Style {
        QLatin1String suffix;
        QLatin1String fontSuffix;  // how the font spells the style, if it has one
    };
    static const std::array<Style, 3> styles{{{QLatin1String("_rounded"), QLatin1String()},
                                              {QLatin1String("_outlined"), QLatin1String("_outline")},
                                              {QLatin1String("_sharp"), QLatin1String()}}};
    for (const Style& style : styles) {
        // The size check refuses a name that is nothing but a suffix, such as "_sharp", which
        // would leave an empty base.
        if (!name.endsWith(style.suffix) || name.size() == style.suffix.size()) continue;
        const QString base = name.chopped(style.suffix.size());
        // "star_outlined" tries "star_outline" and then "star"; "star_rounded" has no spelling of
        // its own in the font and goes straight to "star".
        if (!style.fontSuffix.isEmpty() && table.contains(base + style.fontSuffix)) return base + style.fontSuffix;
        if (table.contains(base)) return base;
        return {};
    }
    return {};
}

std::optional<char32_t> materialIconCodepoint(const QString& name, const MaterialIconTable& table) {
    const QString resolved = resolveMaterialIconName(name, table);
    if (resolved.isEmpty()) return std::nullopt;
    // A non-empty resolved name is a key of `table`, so value() does not fall back to its default
    // of 0 here.
    return table.value(resolved);
}

}  // namespace nuvra::design
