/*
 * Flattens a scope and its typed parts into one text key, leaving an empty slot for a missing part
 * so that later parts keep their position.
 */
#include "platform/cache/stale_while_revalidate.h"

#include <QStringList>

namespace nuvra::StaleWhileRevalidate {

QString key(const QString& scope, const std::vector<CacheKeyPart>& parts) {
    QStringList texts;
    // One extra place is for the scope.
    texts.reserve(qsizetype(parts.size()) + 1);
    texts.append(scope);
    for (const auto& part : parts) texts.append(part.text());
    return texts.join(u'|');
}

}  // namespace nuvra::StaleWhileRevalidate
