#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>

namespace nuvra {
class PageRegistry;
}

namespace nuvra::facilities {

// Moves between the module's pages inside the frame that installed the
// page registry's navigation handler. Page ids already carry their prefix.
class NavigationAdapter {
public:
    explicit NavigationAdapter(PageRegistry& registry) : registry_(registry) {}

    // Keeps `arguments` (or none) for the page builder, then hands the page
    // id and the arguments as a map to the registry.
    void navigateTo(const QString& pageId, std::optional<QVariant> arguments = std::nullopt);

    // The arguments of the last navigateTo, still unread.
    const std::optional<QVariant>& lastArguments() const { return lastArguments_; }
    // Reads and forgets them, so a later page opened without arguments
    // cannot act on the facility of an earlier navigation.
    std::optional<QVariant> takeLastArguments();

    // FacilityDetailsArguments as {"id"}, a map as it is, anything else
    // wrapped as {"roleId": its text, "data": it}.
    static std::optional<QVariantMap> argumentsMap(const std::optional<QVariant>& arguments);

private:
    PageRegistry& registry_;
    std::optional<QVariant> lastArguments_;
};

}  // namespace nuvra::facilities
