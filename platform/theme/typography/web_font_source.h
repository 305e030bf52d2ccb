#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

namespace nuvra::theme {

// Where downloadable families come from: the NUVRA_FONT_BASE setting, whose
// files of family "Cairo" are <base>/Cairo/<file>.
inline constexpr char kFontBaseVariable[] = "NUVRA_FONT_BASE";

// The configured base (trailing slashes removed); empty when unset or not allowed.
QUrl configuredFontBase();

// An absolute https URL, or http on a loopback host; no user name, password,
// query or fragment.
bool isAllowedFontBase(const QUrl& base);

// The files that make a family: its Arabic and Latin subsets, regular and
// bold, as WOFF ("cairo-arabic-400-normal.woff", ...).
QStringList webFontFileNames(const QString& family);

// <base>/<family>/<file>, the family percent-encoded as one path segment.
QUrl webFontFileUrl(const QUrl& base, const QString& family, const QString& file);

}  // namespace nuvra::theme
