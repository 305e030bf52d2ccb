/*
 * Checks how labShellOptionsFromSession() ranks its sources, by feeding it small JSON sessions and
 * comparing the resulting options. The cases cover a well-filled current facility, gaps filled
 * from the lists, and a facility chosen by the caller, the last one ending with no session at all.
 */
#include "modules/laboratory/presentation/shell/layout/lab_shell_session.h"

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

std::optional<QString> none() { return std::nullopt; }

TEST(LabShellSessionTest, BrandingComesFromTheCurrentFacilityFirst) {
    const Json session = Json::parse(R"({
        "current_facility": {"id": "fac-1", "name_ar": "المختبر المركزي", "organization_name": "Nuvra Labs",
                             "logo_url": "https://cdn.example/logo.png", "logo_base64": null},
        "available_facilities": [{"id": "fac-1", "name": "Other", "logo_base64": "AAAA"}],
        "person": {"avatar_url": "https://cdn.example/me.png"},
        "user": {"avatar_url": "https://cdn.example/user.png", "avatar_base64": "BBBB"},
        "authorization": {"effective_permissions": ["laboratory.request.view", 7]},
        "permissions": ["ignored"],
        "tenant": "ten-1", "current_organization": {"id": "org-1"}})");
    const LabShellStateOptions options = labShellOptionsFromSession(session, none(), none());
    EXPECT_EQ(options.facilityName, "المختبر المركزي");
    EXPECT_EQ(options.organizationName, "Nuvra Labs");
    EXPECT_EQ(options.facilityLogoUrl, "https://cdn.example/logo.png");
    EXPECT_FALSE(options.facilityLogoBase64) << "name and logo were present: the list is not read";
    EXPECT_EQ(options.userAvatarUrl, "https://cdn.example/me.png");
    // Avatar address and base64 data are chosen separately: `person` has no `avatar_base64`, so
    // that one comes from `user` while the address stays the person's.
    EXPECT_EQ(options.userAvatarBase64, "BBBB");
    EXPECT_EQ(options.capabilities, (QStringList{"laboratory.request.view", "7"}));
    // The session has no `facility_id` or `facility` at the top level, so the id is taken from
    // `current_facility`.
    EXPECT_EQ(options.facilityId, "fac-1");
    EXPECT_EQ(options.tenantId, "ten-1");
    EXPECT_EQ(options.organizationId, "org-1");
}

TEST(LabShellSessionTest, MissingBrandingIsFilledFromTheListsInOrder) {
    const Json session = Json::parse(R"({
        "current_facility": {"id": "fac-2", "name": ""},
        "available_facilities": ["x", {"id": "fac-1", "name": "First", "logo_url": "one"},
                                 {"id": "fac-2", "name": "Second", "organization": "Org Two"}],
        "memberships": [{"facility_id": "fac-9", "logo_url": "nine"}, {"facility_id": "fac-2", "logo_url": "two", "logo_base64": "TWO"}],
        "organizations": [{"name": "Fallback Org"}],
        "facility_id": "fac-from-map", "tenant_id": "ten-map"})");
    const LabShellStateOptions options = labShellOptionsFromSession(session, QStringLiteral("ten-given"), none());
    EXPECT_EQ(options.facilityName, "") << "an empty name found first stays empty";
    // The wanted id fac-2 passes over the text "x" and the fac-1 entry. The fac-2 entry gives the
    // organization but has no logo, so the search goes on to `memberships`.
    EXPECT_EQ(options.organizationName, "Org Two");
    EXPECT_EQ(options.facilityLogoUrl, "two");
    EXPECT_EQ(options.facilityLogoBase64, "TWO");
    // The top-level `facility_id` wins for the id, while the lists above were matched with fac-2
    // from `current_facility`.
    EXPECT_EQ(options.facilityId, "fac-from-map");
    EXPECT_EQ(options.tenantId, "ten-given");
    EXPECT_FALSE(options.capabilities) << "no list: the runtime context decides";
}

TEST(LabShellSessionTest, TheFacilityParameterPicksTheListEntry) {
    const Json session = Json::parse(R"({
        "available_facilities": [{"id": "fac-1", "name": "First"}, {"id": "fac-3", "name": "Third"}],
        "organizations": [{"name": "Only Org"}], "permissions": []})");
    const auto chosen = labShellOptionsFromSession(session, none(), QStringLiteral("fac-3"));
    EXPECT_EQ(chosen.facilityName, "Third");
    EXPECT_EQ(chosen.organizationName, "Only Org");
    EXPECT_EQ(chosen.facilityId, "fac-3");
    EXPECT_EQ(chosen.capabilities, QStringList{}) << "an empty list stays empty";

    // Neither a parameter nor a current facility names an id, so the first entry of the list is
    // used.
    const auto firstOne = labShellOptionsFromSession(session, none(), none());
    EXPECT_EQ(firstOne.facilityName, "First");
    // fac-9 matches no entry, and the name stays missing instead of being borrowed from another
    // facility.
    const auto unknown = labShellOptionsFromSession(session, none(), QStringLiteral("fac-9"));
    EXPECT_FALSE(unknown.facilityName);

    const auto noSession = labShellOptionsFromSession(std::nullopt, QStringLiteral("t"), QStringLiteral("f"));
    EXPECT_EQ(noSession.tenantId, "t");
    EXPECT_EQ(noSession.facilityId, "f");
    EXPECT_FALSE(noSession.facilityName);
    EXPECT_FALSE(noSession.capabilities);
}

}  // namespace
}  // namespace nuvra::lab
