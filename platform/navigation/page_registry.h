#pragma once

#include "platform/navigation/view_builder.h"

#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

namespace nuvra {

// Opens a page by id in whichever frame installed it.
using PageNavigationHandler = std::function<void(const QString& pageId, const std::optional<QVariantMap>& args)>;

// Process-wide map from dotted page id to view builder.
class PageRegistry {
public:
    virtual ~PageRegistry() = default;

    // The one registry of the process, made empty on first use.
    static PageRegistry& instance();
    // Tests only: replaces the instance by a new empty one.
    static void resetForTesting();

    // Replaces an earlier builder of the same page id.
    virtual void registerPage(const QString& pageId, ViewBuilder builder) = 0;
    virtual std::optional<ViewBuilder> resolve(const QString& pageId) const = 0;
    // The built page, or nullptr when the id is not registered.
    virtual QWidget* build(const QString& pageId, QWidget* parent) const = 0;
    // Hands the request to the navigation handler; nothing without one.
    virtual void navigate(const QString& pageId, const std::optional<QVariantMap>& args = std::nullopt) const = 0;
    // Registered page ids in order of first registration.
    virtual QStringList pageIds() const = 0;

    PageNavigationHandler navigationHandler;
};

}  // namespace nuvra
