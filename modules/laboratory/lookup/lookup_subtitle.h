#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace nuvra::lab {

// The parts joined by " • "; none when there is no part.
inline std::optional<QString> joinedSubtitle(const QStringList& parts) {
    if (parts.isEmpty()) return std::nullopt;
    return parts.join(QStringLiteral(" • "));
}

}  // namespace nuvra::lab
