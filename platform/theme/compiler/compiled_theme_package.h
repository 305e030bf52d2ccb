#pragma once

#include "platform/common/json.h"
#include "platform/common/ordered_map.h"
#include "platform/theme/package/theme_metadata.h"

#include <QDateTime>

#include <memory>

namespace nuvra::theme {

// The compiled form of one theme: one flat runtime token map per variant
// code, plus the aliases "light" and "dark". Never changes once built.
class CompiledThemePackage {
public:
    using TokenMap = std::shared_ptr<const Json>;

    CompiledThemePackage(std::shared_ptr<const ThemeMetadata> source, OrderedMap<TokenMap> tokensByVariant, QDateTime compiledAt);

    const ThemeMetadata& source() const { return *source_; }
    const ThemeVariant& defaultVariant() const { return source_->variants.front(); }
    const std::vector<ThemeVariant>& allVariants() const { return source_->variants; }
    // The runtime token map of the default variant.
    const Json& resolvedTokens() const { return *resolvedTokens_; }
    // One entry per variant code plus the aliases; entries may share a map.
    const OrderedMap<TokenMap>& resolvedTokensByVariant() const { return tokensByVariant_; }
    // Always empty in this system.
    Json assignments() const { return Json::array(); }
    const QDateTime& compiledAt() const { return compiledAt_; }
    static QString compilerVersion() { return QStringLiteral("1.0.0"); }

    // By variant code, then by variant type name or id; throws
    // MissingThemeVariantException.
    const Json& tokensForVariant(const QString& key) const;
    bool hasVariant(const QString& key) const;

    Json toJson() const;

private:
    const TokenMap* lookup(const QString& key) const;

    std::shared_ptr<const ThemeMetadata> source_;
    OrderedMap<TokenMap> tokensByVariant_;
    TokenMap resolvedTokens_;
    QDateTime compiledAt_;
};

}  // namespace nuvra::theme
