#pragma once

#include <QString>

namespace nuvra {

// Whether a text has the form of a role or event code: capitals, digits and
// underscores, with at least one underscore ("LAB_VIEWER", "ROLE_CREATED").
bool looksLikeACode(const QString& text);

// A code nothing translates, in words: "QUALITY_LEAD" -> "Quality lead".
QString codeInWords(const QString& code);

}  // namespace nuvra
