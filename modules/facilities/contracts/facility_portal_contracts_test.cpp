/*
 * Pins how portal profiles and service placements are read from loose JSON, written back and
 * copied. Tables of small cases run odd values through fromJson and compare several members each
 * time, so a rule that disturbs its neighbour shows up as well. The writing tests then start from
 * a full stored record and compare the list of written keys, which proves both what is left out
 * and the order.
 */
#include "modules/facilities/contracts/facility_portal_contracts.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace nuvra::facilities {
namespace {

// Lists the keys as the object holds them, so comparing two lists checks the order as well as the
// set.
QStringList keysOf(const Json& object) {
    QStringList keys;
    for (const auto& [key, value] : object.items()) keys << toQString(key);
    return keys;
}

TEST(PortalProfileDTO, AnEmptyObjectReadsAsTheDefaults) {
    // The expected values are the member initialisers of the struct: a key that is absent leaves
    // its default in place.
    const PortalProfileDTO p = PortalProfileDTO::fromJson(Json::object());
    EXPECT_EQ(p.portalUuid, "");
    EXPECT_EQ(p.facilityUuid, "");
    EXPECT_EQ(p.slug, "");
    EXPECT_EQ(p.visibility, "PUBLIC");
    EXPECT_EQ(p.lifecycleStatus, "ACTIVE");
    EXPECT_EQ(p.defaultLocale, "ar");
    EXPECT_EQ(p.themeCode, "nuvra-blue");
    EXPECT_EQ(p.templateCode, "QUILLON_DEFAULT_V1");
    // Unset, not empty or zero: a profile without a version must be told apart from one with a
    // version.
    EXPECT_FALSE(p.versionUuid);
    EXPECT_FALSE(p.versionNumber);
    EXPECT_EQ(p.status, "DRAFT");
    EXPECT_EQ(p.localizedMeta, Json::object());
    EXPECT_TRUE(p.blocks.empty());
    EXPECT_EQ(p.seo, Json::object());
    EXPECT_EQ(p.contentHash, "");
    EXPECT_FALSE(p.publishedVersionNumber);
    EXPECT_FALSE(p.firstPublishedAt);
    // Follows from the default status DRAFT, as only PUBLISHED counts.
    EXPECT_FALSE(p.isPublished());
}

TEST(PortalProfileDTO, LooseValuesTable) {
    struct Case {
        const char* name;
        Json json;
        std::optional<qint64> versionNumber;
        QString slug;
        QString visibility;
        Json localizedMeta;
        std::size_t blocks;
    };
    // Each row gives one or two keys and expects defaults for the rest. The text "7" reads as 7,
    // but "seven" and 7.5 leave the version unset; a slug of 12 becomes the text "12". Blocks
    // given as text count as none, while an empty object inside the list is a block like any
    // other.
    const Case cases[] = {
        {"number as text", Json{{"versionNumber", "7"}}, 7, "", "PUBLIC", Json::object(), 0},
        {"unparsable number", Json{{"versionNumber", "seven"}}, std::nullopt, "", "PUBLIC", Json::object(), 0},
        {"real number", Json{{"versionNumber", 7.5}}, std::nullopt, "", "PUBLIC", Json::object(), 0},
        {"integer", Json{{"versionNumber", 3}}, 3, "", "PUBLIC", Json::object(), 0},
        {"slug as a number", Json{{"slug", 12}}, std::nullopt, "12", "PUBLIC", Json::object(), 0},
        {"null visibility", Json{{"visibility", nullptr}}, std::nullopt, "", "PUBLIC", Json::object(), 0},
        {"meta as a list", Json{{"localizedMeta", Json::array({1})}}, std::nullopt, "", "PUBLIC", Json::object(), 0},
        {"meta as an object", Json{{"localizedMeta", Json{{"en", Json{{"title", "T"}}}}}}, std::nullopt, "", "PUBLIC",
         Json{{"en", Json{{"title", "T"}}}}, 0},
        {"blocks as text", Json{{"blocks", "x"}}, std::nullopt, "", "PUBLIC", Json::object(), 0},
        {"two blocks", Json{{"blocks", Json::array({Json{{"type", "HERO"}}, Json::object()})}, {"visibility", "PRIVATE"}},
         std::nullopt, "", "PRIVATE", Json::object(), 2},
    };
    // The rows share these checks, so each failure prints the name of its case.
    for (const Case& c : cases) {
        const PortalProfileDTO p = PortalProfileDTO::fromJson(c.json);
        EXPECT_EQ(p.versionNumber, c.versionNumber) << c.name;
        EXPECT_EQ(p.slug, c.slug) << c.name;
        EXPECT_EQ(p.visibility, c.visibility) << c.name;
        EXPECT_EQ(p.localizedMeta, c.localizedMeta) << c.name;
        // Only the count is compared here; the writing test below checks that block contents
        // survive.
        EXPECT_EQ(p.blocks.size(), c.blocks) << c.name;
    }
}

TEST(PortalProfileDTO, ABlockThatIsNoObjectFailsTheRead) {
    // The first entry is a proper object and the second is text, so one bad entry fails the whole
    // read, even after good ones.
    EXPECT_THROW(PortalProfileDTO::fromJson(Json{{"blocks", Json::array({Json::object(), "text"})}}), std::invalid_argument);
}

TEST(PortalProfileDTO, WritesFifteenKeysInOrderWithTheHashAsExpected) {
    // Seventeen keys go in and fifteen come out: publishedVersionNumber and firstPublishedAt are
    // dropped, and contentHash changes its name.
    const Json stored{{"portalUuid", "p1"},
                      {"facilityUuid", "f1"},
                      {"slug", "central-lab"},
                      {"visibility", "UNLISTED"},
                      {"lifecycleStatus", "ACTIVE"},
                      {"defaultLocale", "en"},
                      {"themeCode", "royal-violet"},
                      {"templateCode", "T1"},
                      {"versionUuid", "v1"},
                      {"versionNumber", 4},
                      {"status", "PUBLISHED"},
                      {"localizedMeta", Json{{"en", Json{{"title", "Lab"}, {"description", ""}}}}},
                      {"blocks", Json::array({Json{{"id", "b1"}, {"type", "HERO"}}})},
                      {"seo", Json{{"keywords", "lab"}}},
                      {"contentHash", "abc"},
                      {"publishedVersionNumber", 4},
                      {"firstPublishedAt", "2026-01-02T03:04:05Z"}};
    const Json written = PortalProfileDTO::fromJson(stored).toJson();
    EXPECT_EQ(keysOf(written), (QStringList{"portalUuid", "facilityUuid", "slug", "visibility", "lifecycleStatus",
                                            "defaultLocale", "themeCode", "templateCode", "versionUuid", "versionNumber",
                                            "status", "localizedMeta", "blocks", "seo", "expectedContentHash"}));
    EXPECT_EQ(written["expectedContentHash"], "abc");
    EXPECT_EQ(written["versionNumber"], 4);
    // Blocks and seo pass through whole, so inner keys this code does not know, such as
    // "keywords", are not lost on a save.
    EXPECT_EQ(written["blocks"], stored["blocks"]);
    EXPECT_EQ(written["seo"], stored["seo"]);

    // Even an empty record writes its unset members: optional ones as null, plain text as "".
    const Json empty = PortalProfileDTO::fromJson(Json::object()).toJson();
    EXPECT_TRUE(empty["versionUuid"].is_null());
    EXPECT_TRUE(empty["versionNumber"].is_null());
    EXPECT_EQ(empty["expectedContentHash"], "");
}

TEST(PortalProfileDTO, CopyWithReplacesSixFieldsAndKeepsTheHash) {
    // The slug is not given, so the source starts with an empty one; the last check relies on
    // that.
    PortalProfileDTO source =
        PortalProfileDTO::fromJson(Json{{"portalUuid", "p1"}, {"contentHash", "h1"}, {"status", "PUBLISHED"}});
    // The edits are filled by position, in the order the struct declares them. The last three are
    // all QString, so a swap would still compile; the distinct values here make it show.
    const PortalProfileDTO copy = source.copyWith({{Json{{"type", "FAQ"}}},
                                                   QStringLiteral("tr"),
                                                   Json{{"tr", Json{{"title", "X"}}}},
                                                   QStringLiteral("new-slug"),
                                                   QStringLiteral("ocean"),
                                                   QStringLiteral("PRIVATE")});
    EXPECT_EQ(copy.blocks.size(), 1u);
    EXPECT_EQ(copy.defaultLocale, "tr");
    EXPECT_EQ(copy.localizedMeta["tr"]["title"], "X");
    EXPECT_EQ(copy.slug, "new-slug");
    EXPECT_EQ(copy.themeCode, "ocean");
    EXPECT_EQ(copy.visibility, "PRIVATE");
    // From here on come the members that Edits does not hold, which must pass over from the
    // source.
    EXPECT_EQ(copy.portalUuid, "p1");
    EXPECT_EQ(copy.contentHash, "h1");
    // Editing does not turn a published record back into a draft; the copy keeps the status it was
    // read with.
    EXPECT_EQ(copy.status, "PUBLISHED");
    // The copy was changed, not the source.
    EXPECT_EQ(source.slug, "");
}

TEST(PortalServicePlacementDTO, ReadingTable) {
    struct Case {
        const char* name;
        Json json;
        bool visible;
        bool featured;
        qint64 order;
        QString variant;
    };
    // Text is no boolean, so "false" leaves the placement visible and "true" does not feature it.
    // The order is looser: "3" reads as 3, and "third" falls back to 0.
    const Case cases[] = {
        {"empty", Json::object(), true, false, 0, "DETAILS"},
        {"hidden", Json{{"isVisible", false}}, false, false, 0, "DETAILS"},
        {"visible as text", Json{{"isVisible", "false"}}, true, false, 0, "DETAILS"},
        {"featured as text", Json{{"isFeatured", "true"}}, true, false, 0, "DETAILS"},
        {"featured", Json{{"isFeatured", true}}, true, true, 0, "DETAILS"},
        {"order as text", Json{{"displayOrder", "3"}}, true, false, 3, "DETAILS"},
        {"order unparsable", Json{{"displayOrder", "third"}}, true, false, 0, "DETAILS"},
        {"order", Json{{"displayOrder", 5}, {"callToActionVariant", "BOOK"}}, true, false, 5, "BOOK"},
    };
    for (const Case& c : cases) {
        const PortalServicePlacementDTO p = PortalServicePlacementDTO::fromJson(c.json);
        EXPECT_EQ(p.isVisible, c.visible) << c.name;
        EXPECT_EQ(p.isFeatured, c.featured) << c.name;
        EXPECT_EQ(p.displayOrder, c.order) << c.name;
        EXPECT_EQ(p.callToActionVariant, c.variant) << c.name;
    }
}

TEST(PortalServicePlacementDTO, WritesSixKeysWithoutItsIdAndName) {
    // Eight keys are stored and six written; uuid and serviceName are read, as checked next, but
    // never sent.
    const Json stored{{"uuid", "pl1"},
                      {"facilityServiceUuid", "s1"},
                      {"serviceName", "Blood test"},
                      {"localizedPresentation", Json{{"en", Json{{"label", "Blood"}}}}},
                      {"displayOrder", 2},
                      {"isFeatured", true},
                      {"isVisible", true},
                      {"callToActionVariant", "BOOK"}};
    const PortalServicePlacementDTO read = PortalServicePlacementDTO::fromJson(stored);
    EXPECT_EQ(read.uuid, "pl1");
    EXPECT_EQ(read.serviceName, "Blood test");
    // Goes through copyWith so that the written flag must come from the copy: it was stored as
    // true and goes out as false.
    const Json written = read.copyWith(false).toJson();
    EXPECT_EQ(keysOf(written), (QStringList{"facilityServiceUuid", "localizedPresentation", "displayOrder", "isFeatured",
                                            "isVisible", "callToActionVariant"}));
    EXPECT_EQ(written["isVisible"], false);
    // Hiding a placement leaves its localized texts as they were.
    EXPECT_EQ(written["localizedPresentation"], stored["localizedPresentation"]);
    // The record that was read is still visible, so copyWith did not touch it.
    EXPECT_TRUE(read.isVisible);
}

}  // namespace
}  // namespace nuvra::facilities
