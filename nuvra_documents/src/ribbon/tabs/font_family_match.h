#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace nuvra::documents {

// The font dropdown's entry for the canvas's CSS font value: its first family
// without quotes, spelled as the configuration spells it when listed there.
std::optional<QString> matchFontFamily(const std::optional<QString>& value, const QList<QString>& families);

// "1.0x", "1.15x": the line spacing with at least one decimal.
QString lineSpacingLabel(double spacing);

}  // namespace nuvra::documents
