#pragma once

#include <QFont>
#include <QString>

namespace nuvra::design {

// The font codes, keys and numbers are drawn in: one whose glyphs really are
// all one width. The platform's fixed font when Qt finds it fixed pitch, else
// an installed fixed face (scripts/setup.sh installs DejaVu Sans Mono). Only
// families the font database lists are asked for. Call once a
// QGuiApplication exists.
QFont fixedPitchFont();

// `base` (its size, weight and style) in the fixed-pitch family.
QFont fixedPitchFont(const QFont& base);

// The family's name, for style sheets and rich text.
QString fixedPitchFamily();

// The choice made from `platform`, the font the platform calls fixed: it, or
// an installed fixed face when Qt does not find it fixed pitch.
QFont fixedPitchFontFrom(const QFont& platform);

}  // namespace nuvra::design
