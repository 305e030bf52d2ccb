/*
 * Takes a three-level chain of outer, content and page through lookups with no mark, an outer
 * mark, a nearer mark and a mark without arguments.
 */
#include "platform/navigation/page_route_arguments.h"

#include <QObject>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

TEST(PageRouteArguments, ABuilderReadsTheNearestMarkOnItsParents) {
    QObject outer;
    QObject content(&outer);
    QObject page(&content);
    EXPECT_FALSE(PageRouteArguments::of(&page).has_value());
    // A null start skips the loop and gives none.
    EXPECT_FALSE(PageRouteArguments::of(nullptr).has_value());

    PageRouteArguments::set(&outer, QVariantMap{{"id", "outer"}});
    EXPECT_EQ(PageRouteArguments::of(&page), (QVariantMap{{"id", "outer"}}));
    PageRouteArguments::set(&content, QVariantMap{{"id", "A"}});
    EXPECT_EQ(PageRouteArguments::of(&page), (QVariantMap{{"id", "A"}}));
    // The search begins at the object itself, so a marked host reads its own arguments.
    EXPECT_EQ(PageRouteArguments::of(&content), (QVariantMap{{"id", "A"}}));
    // A page opened without arguments does not read the outer frame's.
    PageRouteArguments::set(&content, std::nullopt);
    EXPECT_FALSE(PageRouteArguments::of(&page).has_value());
}

}  // namespace
}  // namespace nuvra
