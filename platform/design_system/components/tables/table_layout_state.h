#pragma once

#include "platform/common/json.h"

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>

namespace nuvra::design {

// A stored layout whose "order" or "hidden" has the wrong kind.
class NuvraTableLayoutFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One table's column arrangement as its user left it. `order` may name
// columns no longer declared and miss new ones; the controller reconciles.
struct NuvraTableLayoutState {
    QStringList order;
    QSet<QString> hidden;
    QMap<QString, double> widths;  // finite and above 0, keyed by column id

    bool isDefault() const { return order.isEmpty() && hidden.isEmpty() && widths.isEmpty(); }

    struct Changes {
        std::optional<QStringList> order{};
        std::optional<QSet<QString>> hidden{};
        std::optional<QMap<QString, double>> widths{};
    };
    NuvraTableLayoutState copyWith(const Changes& changes) const;

    // Always the three members; "hidden" sorted by ordinal comparison.
    Json toJson() const;
    // Tolerant for widths, strict for the kinds of "order" and "hidden"
    // (throws NuvraTableLayoutFormatError).
    static NuvraTableLayoutState fromJson(const Json& object);

    bool operator==(const NuvraTableLayoutState&) const = default;
};

}  // namespace nuvra::design
