#pragma once

#include <QString>

namespace nuvra {

// Whether a text has the form of a role or event code: capitals, digits and
// underscores, with at least one underscore ("LAB_VIEWER", "ROLE_CREATED").
bool looksLikeACode(const QString& text);

// A code nothing translates, in words: "QUALITY_LEAD" -> "Quality lead".
QString codeInWords(const QString& code);

// The catalogue's name of `code` under "<prefix><CODE>" in `ns`, in the
// interface language; the code in words when the catalogue has none.
QString codeName(const QString& prefix, const QString& code, QStringView ns);

}  // namespace nuvra
