#pragma once

#include <QString>

#include <optional>

namespace nuvra::facilities {

// The module's translation rule over the "facilities", "enterprise_admin"
// and "platform" namespaces. Holds nothing.
class LocalizationAdapter {
public:
    // Never fails: runtime translations first, then the catalogs, then the
    // fallback, then the key's last segment made readable.
    QString translate(const QString& key, const std::optional<QString>& fallback = std::nullopt) const;
    // The last dot-separated segment with "_", "." and "-" as blanks, trimmed.
    static QString keyLabel(const QString& key);
};

// The module's text of `key`.
QString facTr(const QString& key, const std::optional<QString>& fallback = std::nullopt);

}  // namespace nuvra::facilities
