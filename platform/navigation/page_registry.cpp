/*
 * Keeps view builders by page id in one lazily created object behind the abstract interface.
 * Registration fills the map that lookup, building and listing read, while navigation goes through
 * the handler field alone. A reset drops the map and the handler together, since both live in that
 * object.
 */
#include "platform/navigation/page_registry.h"

#include "platform/common/lazy_instance.h"
#include "platform/common/ordered_map.h"

#include <QStringList>

#include <memory>

namespace nuvra {

namespace {

class DefaultPageRegistry final : public PageRegistry {
public:
    void registerPage(const QString& pageId, ViewBuilder builder) override { pages_.set(pageId, std::move(builder)); }

    std::optional<ViewBuilder> resolve(const QString& pageId) const override {
        const ViewBuilder* builder = pages_.find(pageId);
        if (builder == nullptr) return std::nullopt;
        // Returns a copy, so it stays callable after a later registration replaces the entry.
        return *builder;
    }

    QWidget* build(const QString& pageId, QWidget* parent) const override {
        const ViewBuilder* builder = pages_.find(pageId);
        // An id can be registered with an empty builder, and calling an empty std::function
        // throws, so that case gives nullptr too.
        if (builder == nullptr || !*builder) return nullptr;
        return (*builder)(parent);
    }

    void navigate(const QString& pageId, const std::optional<QVariantMap>& args) const override {
        // The id is not looked up in pages_, so an unregistered one reaches the handler as well.
        if (navigationHandler) navigationHandler(pageId, args);
    }

    QStringList pageIds() const override {
        QStringList ids;
        for (const auto& [id, builder] : pages_.entries()) ids.append(id);
        return ids;
    }

private:
    OrderedMap<ViewBuilder> pages_;
};

}  // namespace

PageRegistry& PageRegistry::instance() {
    return LazyInstance<PageRegistry>::get([] { return std::unique_ptr<PageRegistry>(std::make_unique<DefaultPageRegistry>()); });
}

void PageRegistry::resetForTesting() { LazyInstance<PageRegistry>::reset(); }

}  // namespace nuvra
