/*
 * Replaces secret values with a fixed mask in URLs and JSON, going by key names, and also masks
 * the password part of a URL. Both maskers put their names to isSensitiveKey, whose QStringView
 * overload converts to UTF-8 and defers to the other, so one word list governs both. Other values
 * are not inspected: a secret under an ordinary name passes through unchanged.
 */
#include "platform/common/log_mask.h"

#include <QUrl>
#include <QUrlQuery>

#include <array>

namespace nuvra {

namespace {

// "authorization" too: the header carries the bearer token. Key names are
// listed whole ("api_key", not "key"): "route_key" or "label_key" name no
// secret.
constexpr std::array<std::string_view, 13> kSensitiveWords = {"password", "token",  "secret",    "credential", "cookie",
                                                              "session",  "seed",   "private",   "claim_code", "authorization",
                                                              "api_key",  "apikey", "access_key"};

}  // namespace

bool isSensitiveKey(std::string_view name) {
    std::string lower(name);
    // Folding ASCII letters is enough, because the listed words are lower-case ASCII.
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        // Header spelling: "X-Api-Key" names the same thing as "api_key".
        if (c == '-') c = '_';
    }
    for (auto word : kSensitiveWords) {
        // A match anywhere in the name counts: "smsApiKey" folds to "smsapikey", which contains
        // "apikey".
        if (lower.find(word) != std::string::npos) return true;
    }
    return false;
}

bool isSensitiveKey(QStringView name) {
    const QByteArray utf8 = name.toUtf8();
    return isSensitiveKey(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
}

QUrl maskUrl(const QUrl& url) {
    QUrl masked = url;
    if (!masked.password().isEmpty()) masked.setPassword(QString::fromLatin1(kMaskedValue));
    if (!url.hasQuery()) return masked;
    const QUrlQuery query(url);
    QStringList parts;
    for (const auto& [name, value] : query.queryItems(QUrl::FullyEncoded)) {
        // Percent escapes are undone for the check only; the output keeps the encoded spelling.
        const QString decodedName = QUrl::fromPercentEncoding(name.toLatin1());
        parts.append(name + u'=' + (isSensitiveKey(QStringView(decodedName)) ? QString::fromLatin1(kMaskedValue) : value));
    }
    masked.setQuery(parts.join(u'&'));
    return masked;
}

QString maskUrlText(const QUrl& url) { return maskUrl(url).toString(QUrl::FullyEncoded); }

Json maskJson(const Json& json) {
    if (json.is_object()) {
        Json result = Json::object();
        for (auto it = json.begin(); it != json.end(); ++it) {
            // A sensitive key hides its whole subtree: {"session":{"id":1}} becomes
            // {"session":"***"}.
            result[it.key()] = isSensitiveKey(std::string_view(it.key())) ? Json(kMaskedValue) : maskJson(it.value());
        }
        return result;
    }
    if (json.is_array()) {
        Json result = Json::array();
        for (const auto& element : json) result.push_back(maskJson(element));
        return result;
    }
    return json;
}

}  // namespace nuvra
