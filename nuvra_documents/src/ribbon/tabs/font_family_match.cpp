/*
 * Matches a CSS font value to the configured families and formats line spacing.
 */
#include "nuvra_documents/src/ribbon/tabs/font_family_match.h"

#include "platform/common/numbers.h"

namespace nuvra::documents {
namespace {

bool isQuote(QChar c) { return c == u'"' || c == u'\''; }

}  // namespace

std::optional<QString> matchFontFamily(const std::optional<QString>& value, const QList<QString>& families) {
    if (!value) return std::nullopt;
    QString name = value->section(QLatin1Char(','), 0, 0).trimmed();
    // Each end is checked on its own, and again for emptiness, because a lone quote is already
    // gone after the first removal.
    if (!name.isEmpty() && isQuote(name.front())) name.remove(0, 1);
    if (!name.isEmpty() && isQuote(name.back())) name.chop(1);
    name = name.trimmed();
    if (name.isEmpty()) return std::nullopt;
    for (const QString& family : families) {
        if (family.compare(name, Qt::CaseInsensitive) == 0) return family;
    }
    // An unlisted family is returned as written, so the caller can still show it.
    return name;
}

QString lineSpacingLabel(double spacing) { return shortestNumberTextWithPoint(spacing) + QLatin1Char('x'); }

}  // namespace nuvra::documents
