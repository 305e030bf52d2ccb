#pragma once

#include <QString>

#include <optional>

namespace nuvra::dynamic_builder {

// Optionally signed decimal digits ("+7", "-3", "007"), nothing else; none
// for anything other or out of the 64-bit range.
std::optional<qint64> readWholeNumberText(const QString& text);

}  // namespace nuvra::dynamic_builder
