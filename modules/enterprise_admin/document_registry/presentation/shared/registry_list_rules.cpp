/*
 * Small stateless helpers that decide which content a registry list shows, count its pages and
 * build its texts.
 */
#include "modules/enterprise_admin/document_registry/presentation/shared/registry_list_rules.h"

#include "platform/localization/localization_extension.h"

#include <algorithm>

namespace nuvra {

RegistryListContent registryListContent(bool loading, const std::optional<QString>& error, bool empty) {
    if (loading) return RegistryListContent::loading;
    if (error) return RegistryListContent::error;
    if (empty) return RegistryListContent::empty;
    return RegistryListContent::list;
}

int registryPageCount(qint64 total, int pageSize) {
    if (pageSize <= 0) return 1;
    // 25 items at 10 a page give 34 / 10 = 3 pages; a total of 0 gives 9 / 10 = 0, raised to 1.
    return int(std::max<qint64>(1, (total + pageSize - 1) / pageSize));
}

QString registryRangeText(int start, int end, int total, const QString& noun) {
    // The noun is appended after the arg calls, so a %1 inside it stays as it is.
    return QStringLiteral("Showing %1–%2 of %3 ").arg(start).arg(end).arg(total) + noun;
}

std::optional<QString> registryRequired(const QString& text) {
    if (text.trimmed().isEmpty()) return QStringLiteral("Required");
    return std::nullopt;
}

QString registryText(const char* key) { return tr(key, {}, "enterprise_admin"); }

}  // namespace nuvra
