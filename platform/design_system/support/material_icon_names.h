#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <optional>

namespace nuvra::design {

// The Material Icons font in the program's resources.
inline constexpr char kMaterialIconFontResource[] = ":/assets/icons/MaterialIcons-Regular.ttf";

// The Material Icons font's names and their codepoints.
using MaterialIconTable = QHash<QString, char32_t>;

// Reads "<name> <hex codepoint>" lines; blank and malformed lines are skipped.
MaterialIconTable parseMaterialIconTable(const QByteArray& text);

// The table shipped with the font (read once from the program's resources),
// without names whose codepoint the font has no glyph for.
const MaterialIconTable& materialIconTable();

// The font's name for `name`: the name itself when the font has it; for a
// style suffix ("_rounded", "_outlined", "_sharp") the font's name for that
// style ("person_outlined" -> "person_outline") when it has one, else the
// base name. Empty when none of these is in `table`.
QString resolveMaterialIconName(const QString& name, const MaterialIconTable& table = materialIconTable());

std::optional<char32_t> materialIconCodepoint(const QString& name, const MaterialIconTable& table = materialIconTable());

}  // namespace nuvra::design
