/*
 * Checks the combined predicates against the full list of placeholders and against near misses,
 * then the single kinds and the prefix rule.
 */
#include "platform/common/placeholder_ids.h"

#include <gtest/gtest.h>

using namespace nuvra;

TEST(PlaceholderIdsTest, RecognisesPlaceholdersOnly) {
    for (const char* id : {"tenant-main", "tenant-default", "org-main-group", "org-default", "fac-main", "fac-main-01",
                           "fac-default", "facility-default", "user-main", "user-default"}) {
        EXPECT_TRUE(isPlaceholderId(QString::fromLatin1(id))) << id;
        EXPECT_TRUE(isMissingOrPlaceholderId(QString::fromLatin1(id))) << id;
    }
    // "fac-main-02" shares a prefix with a placeholder and "Tenant-Main" differs only in case;
    // neither is an exact match. A single space is no placeholder either, though the trimming
    // check counts blank text as missing.
    for (const char* id : {"tenant-1", "fac-main-02", "Tenant-Main", "org-main", "3f2a", " "}) {
        EXPECT_FALSE(isPlaceholderId(QString::fromLatin1(id))) << id;
    }
    EXPECT_TRUE(isMissingOrPlaceholderId(""));
    EXPECT_TRUE(isMissingOrPlaceholderId("  "));
    EXPECT_TRUE(isMissingOrPlaceholderId(" tenant-main "));
    EXPECT_FALSE(isMissingOrPlaceholderId("t-42"));
}

TEST(PlaceholderIdsTest, KindsAndPrefix) {
    EXPECT_TRUE(isPlaceholderTenantId("tenant-main"));
    EXPECT_FALSE(isPlaceholderTenantId("fac-main"));
    EXPECT_TRUE(isPlaceholderOrganizationId("org-main-group"));
    EXPECT_TRUE(isPlaceholderFacilityId("fac-main-01"));
    EXPECT_FALSE(isPlaceholderFacilityId("tenant-default"));
    EXPECT_TRUE(isPlaceholderUserId("user-default"));
    // This id is not in the list, so only the prefix rule accepts it.
    EXPECT_TRUE(hasPlaceholderFacilityPrefix("fac-main-07"));
    EXPECT_FALSE(hasPlaceholderFacilityPrefix("fac-1"));
}
