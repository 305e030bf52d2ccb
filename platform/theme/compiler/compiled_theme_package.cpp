/*
 * Keeps the token maps of one compiled theme, answers lookups by several kinds of key and writes
 * the whole package as JSON. The constructor rejects a theme without variants, and the other
 * methods rely on that when they ask for the default variant. Both public lookups go through one
 * private search, so hasVariant is true exactly when tokensForVariant returns instead of throwing.
 */
#include "platform/theme/compiler/compiled_theme_package.h"

#include "platform/theme/package/missing_theme_variant_exception.h"
#include "platform/theme/package/theme_json.h"

#include <stdexcept>

namespace nuvra::theme {

CompiledThemePackage::CompiledThemePackage(std::shared_ptr<const ThemeMetadata> source, OrderedMap<TokenMap> tokensByVariant,
                                           QDateTime compiledAt)
    : source_(std::move(source)), tokensByVariant_(std::move(tokensByVariant)), compiledAt_(std::move(compiledAt)) {
    // The null test comes first so that variants is read only from a real object. defaultVariant()
    // below takes the front element, which needs a non-empty list.
    if (source_ == nullptr || source_->variants.empty()) {
        throw std::invalid_argument("A compiled theme package needs at least one variant");
    }
    const TokenMap* own = tokensByVariant_.find(defaultVariant().code);
    // A default variant without a map gets an empty object, so resolvedTokens() has something to
    // dereference.
    resolvedTokens_ = own != nullptr ? *own : std::make_shared<const Json>(Json::object());
}

const CompiledThemePackage::TokenMap* CompiledThemePackage::lookup(const QString& key) const {
    if (const TokenMap* direct = tokensByVariant_.find(key)) return direct;
    for (const auto& variant : source_->variants) {
        // The first variant whose type name or id matches decides the outcome; if its code has no
        // map, the search ends with null and later variants are not tried.
        if (QString::fromLatin1(wireName(variant.type).data(), qsizetype(wireName(variant.type).size())) == key ||
            variant.id == key) {
            return tokensByVariant_.find(variant.code);
        }
    }
    return nullptr;
}

const Json& CompiledThemePackage::tokensForVariant(const QString& key) const {
    // One dereference reaches the shared pointer, the other the JSON. The reference returned is to
    // data held by this package.
    if (const TokenMap* map = lookup(key)) return **map;
    QStringList available;
    for (const auto& entry : tokensByVariant_) available << entry.first;
    throw MissingThemeVariantException(key, available);
}

bool CompiledThemePackage::hasVariant(const QString& key) const { return lookup(key) != nullptr; }

Json CompiledThemePackage::toJson() const {
    Json variants = Json::array();
    for (const auto& variant : source_->variants) variants.push_back(variant.toJson());
    Json byVariant = Json::object();
    // Keys that share a map are each written with a full copy of it.
    for (const auto& [key, map] : tokensByVariant_) byVariant[themejson::utf8(key)] = *map;
    return Json{{"source", source_->toJson()},
                {"defaultVariant", defaultVariant().toJson()},
                {"allVariants", std::move(variants)},
                {"resolvedTokens", *resolvedTokens_},
                {"resolvedTokensByVariant", std::move(byVariant)},
                {"assignments", Json::array()},
                {"compiledAt", themejson::utf8(themejson::formatUtc(compiledAt_))},
                {"compilerVersion", themejson::utf8(compilerVersion())}};
}

}  // namespace nuvra::theme
