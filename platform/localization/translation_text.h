#pragma once

#include <QString>

#include <utility>
#include <vector>

namespace nuvra {

// Placeholder name -> value, applied in this order.
using TranslationArgs = std::vector<std::pair<QString, QString>>;

// Replaces every "{name}" by its value, entry by entry in order; unknown
// placeholders stay. No arguments leave the text unchanged.
QString applyTranslationArgs(QString text, const TranslationArgs& args);

// What a key without any text shows: "_", "." and "-" become blanks, the
// ends are trimmed and the first character is upper-cased. The empty key,
// and a key that would become empty, come back unchanged.
QString humanizeTranslationKey(const QString& key);

}  // namespace nuvra
