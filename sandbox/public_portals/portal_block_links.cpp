/*
 * Decides which links and images portal blocks may carry. refusedBlockLink walks blocks, then
 * languages, then items, and hands each content or item object to refusedIn, which applies the
 * link, map or image rule that fits the key. The walk stops at the first refusal and returns its
 * text, so a caller learns of one bad value at a time.
 */
#include "sandbox/public_portals/portal_block_links.h"

#include <QRegularExpression>

#include <algorithm>

namespace nuvra::sandbox::public_portals {

namespace {

bool hasWebScheme(const QString& text) {
    return text.startsWith(QLatin1String("https://"), Qt::CaseInsensitive) ||
           text.startsWith(QLatin1String("http://"), Qt::CaseInsensitive);
}

// Looks at the form only: two numbers of one to three whole digits, each with an optional minus
// and decimals. "36.1911, 44.0092" passes, "1234, 5" does not.
bool isCoordinatePair(const QString& text) {
    static const QRegularExpression pair(QStringLiteral(R"(^\s*-?\d{1,3}(\.\d+)?\s*,\s*-?\d{1,3}(\.\d+)?\s*$)"));
    return pair.match(text).hasMatch();
}

std::optional<QString> refusedIn(const Json& object, bool isItem) {
    // A missing key or empty text passes. A value that is not a string is judged by its JSON text,
    // so the number 42 is refused as a link "42". The rule sees the trimmed text, but the refusal
    // quotes the value as it was sent.
    const auto check = [&](const char* key, auto&& allowed) -> std::optional<QString> {
        const Json* value = findMember(object, key);
        if (value == nullptr) return std::nullopt;
        const QString text = value->is_string() ? toQString(value->get<std::string>()) : toQString(value->dump());
        if (text.isEmpty() || allowed(text.trimmed())) return std::nullopt;
        return QLatin1String(key) + QStringLiteral(": ") + text;
    };
    const auto link = [](const QString& text) { return isSafePortalLink(text); };
    const auto image = [](const QString& text) { return isSafePortalImage(text); };
    const auto map = [](const QString& text) { return isSafePortalLink(text) || isCoordinatePair(text); };
    if (isItem) {
        if (auto refused = check("link", link)) return refused;
    } else {
        if (auto refused = check("ctaLink", link)) return refused;
        if (auto refused = check("buttonLink", link)) return refused;
        if (auto refused = check("mapLink", map)) return refused;
    }
    return check("imageUrl", image);
}

}  // namespace

// The character test must come first, because the prefix tests below would accept "#a" or "https:"
// whatever follows.
bool isSafePortalLink(const QString& link) {
    // Browsers drop control characters and read a backslash as a slash, so
    // "/\\host", "/\t/host" and "//host" all leave the site.
    if (link.contains(u'\\') ||
        std::any_of(link.begin(), link.end(), [](QChar c) { return c.category() == QChar::Other_Control; }))
        return false;
    if (link.startsWith(u'#')) return true;
    if (link.startsWith(u'/')) return !link.startsWith(QLatin1String("//"));
    return hasWebScheme(link);
}

bool isSafePortalImage(const QString& image) {
    return hasWebScheme(image) || image.startsWith(QLatin1String("/api/v1/files/branding/"));
}

std::optional<QString> refusedBlockLink(const Json& blocks) {
    for (const Json& block : blocks) {
        const Json* contents = findMember(block, "localizedContent");
        if (contents == nullptr || !contents->is_object()) continue;
        // Every language is checked, not just the default one, since a preview can ask for any of
        // them.
        for (const auto& [language, content] : contents->items()) {
            if (!content.is_object()) continue;
            if (auto refused = refusedIn(content, false)) return refused;
            const Json* items = findMember(content, "items");
            if (items == nullptr || !items->is_array()) continue;
            for (const Json& item : *items) {
                // Entries that are not objects hold no keys to check and are passed over, not
                // refused.
                if (!item.is_object()) continue;
                if (auto refused = refusedIn(item, true)) return refused;
            }
        }
    }
    return std::nullopt;
}

}  // namespace nuvra::sandbox::public_portals
