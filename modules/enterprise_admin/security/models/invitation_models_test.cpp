/*
 * Checks how invitations, their summary counts and their audit events are read from JSON.
 * Invitations are read tolerantly, with fallbacks from key to key and defaults at the end, while
 * the summary rejects counts of the wrong kind. The literals are kept small, so that each one
 * shows a single fallback or a few related ones.
 */
#include "modules/enterprise_admin/security/models/invitation_models.h"

#include "modules/enterprise_admin/security/models/record_reading.h"
#include "modules/enterprise_admin/security/models/security_models_test_support.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using security_models_test::j;

TEST(InvitationReader, FacilityRoleAndStatusFallbacks) {
    struct Row {
        const char* json;
        QString facilityId, facilityName, roleAr, roleEn, status;
    };
    // The facility rows go from the most to the least specific source. An object with an id gives
    // "F1", one without gives its whole JSON text, a bare 7 wins over facility_id "x", and
    // facility_id counts when there is no "facility". The role rows show what fills the two role
    // names: their own keys, else the security role name, else the tier, which may itself come
    // from role_code "LAB". A null status reads as PENDING.
    const std::vector<Row> rows = {
        {R"({"facility":{"id":"F1","name_ar":"مختبر","name":"Lab"}})", "F1", QStringLiteral("مختبر"), "STAFF", "STAFF",
         "PENDING"},
        {R"({"facility":{"name":"Lab"},"facility_name":"Other"})", R"({"name":"Lab"})", "Lab", "STAFF", "STAFF", "PENDING"},
        {R"({"facility":{"id":"F2"},"facility_name":"Named"})", "F2", "Named", "STAFF", "STAFF", "PENDING"},
        {R"({"facility":7,"facility_id":"x","facility_name":"Clinic"})", "7", "Clinic", "STAFF", "STAFF", "PENDING"},
        {R"({"facility_id":"F3"})", "F3", "Facility", "STAFF", "STAFF", "PENDING"},
        {R"({"security_role_name":"Nurse","status":"accepted"})", "", "Facility", "Nurse", "Nurse", "ACCEPTED"},
        {R"({"role_name_ar":"فني","role_name_en":"Tech","membership_tier":"GUEST"})", "", "Facility", QStringLiteral("فني"),
         "Tech", "PENDING"},
        {R"({"role_code":"LAB","status":null})", "", "Facility", "LAB", "LAB", "PENDING"},
    };
    for (const Row& row : rows) {
        const FacilityInvitationDTO read = FacilityInvitationDTO::fromJson(j(row.json));
        EXPECT_EQ(read.facilityId, row.facilityId) << row.json;
        EXPECT_EQ(read.facilityName, row.facilityName) << row.json;
        EXPECT_EQ(read.roleNameAr, row.roleAr) << row.json;
        EXPECT_EQ(read.roleNameEn, row.roleEn) << row.json;
        EXPECT_EQ(read.status, row.status) << row.json;
        // Ties isPending to the expected status, so the "accepted" row also proves that it turns
        // false.
        EXPECT_EQ(read.isPending(), row.status == QLatin1String("PENDING")) << row.json;
    }
}

TEST(InvitationReader, OptionalFieldsAndDefaults) {
    // An empty object is valid input: it must give a complete record and not throw.
    const FacilityInvitationDTO empty = FacilityInvitationDTO::fromJson(Json::object());
    EXPECT_TRUE(empty.id.isEmpty());
    EXPECT_EQ(empty.membershipTier, QStringLiteral("STAFF"));
    EXPECT_FALSE(empty.createdAt.isEmpty());  // the moment of reading
    EXPECT_FALSE(empty.securityRoleId || empty.rawToken || empty.invitedUser || empty.acceptedAt);

    // Uses the second choice of several keys at once: organization_id, security_role and
    // created_by_user_id stand in for the absent first ones. With no membership_tier, role_code
    // "RC" ends up both as tier and as security role code. The numeric id 12 is expected as text.
    const FacilityInvitationDTO full = FacilityInvitationDTO::fromJson(
        j(R"({"id":12,"organization_id":"O","email":"a@b.io","security_role":"R","role_code":"RC","status":"archived",
              "created_at":"2026-01-02T10:00:00Z","expires_at":"2026-01-09T10:00:00Z","accepted_at":"x","revoked_at":null,
              "created_by_user_id":"U","raw_token":"secret","invited_user":{"username":"t"}})"));
    EXPECT_EQ(full.id, QStringLiteral("12"));
    EXPECT_EQ(full.organizationId, QStringLiteral("O"));
    EXPECT_EQ(full.securityRoleId, QStringLiteral("R"));
    EXPECT_EQ(full.securityRoleCode, QStringLiteral("RC"));
    EXPECT_EQ(full.membershipTier, QStringLiteral("RC"));
    EXPECT_TRUE(full.isArchived());
    // Timestamps are carried as plain text and not parsed, so even "x" is kept.
    EXPECT_EQ(full.acceptedAt, QStringLiteral("x"));
    // A null must leave the optional unset, not set to an empty text.
    EXPECT_FALSE(full.revokedAt);
    EXPECT_EQ(full.createdByName, QStringLiteral("U"));
    EXPECT_EQ(full.rawToken, QStringLiteral("secret"));
    // Must hold before the next line dereferences the optional.
    ASSERT_TRUE(full.invitedUser);
    EXPECT_EQ((*full.invitedUser)["username"], "t");
    EXPECT_EQ(invitationDate(full.createdAt), QStringLiteral("2026-01-02"));
    EXPECT_EQ(invitationDate(QString()), QString());
}

TEST(InvitationReader, SummaryCountsNullsAndWrongKinds) {
    // A null count and one that is missing both read as 0, so "declined" raises no error here.
    const InvitationSummaryDTO read =
        InvitationSummaryDTO::fromJson(j(R"({"total":9,"pending":3,"accepted":2,"declined":null,"expiring_soon":1})"));
    EXPECT_EQ(read.total, 9);
    EXPECT_EQ(read.pending, 3);
    EXPECT_EQ(read.accepted, 2);
    EXPECT_EQ(read.declined, 0);
    EXPECT_EQ(read.expiringSoon, 1);
    EXPECT_EQ(InvitationSummaryDTO::fromJson(Json::object()), InvitationSummaryDTO{});
    // The text "9" is not converted and 1.5 is not cut; both throw, so a malformed summary cannot
    // pass for real counts.
    EXPECT_THROW(InvitationSummaryDTO::fromJson(j(R"({"total":"9"})")), RecordFormatError);
    EXPECT_THROW(InvitationSummaryDTO::fromJson(j(R"({"pending":1.5})")), RecordFormatError);
}

TEST(InvitationReader, AuditEvent) {
    const InvitationAuditEventDTO read =
        InvitationAuditEventDTO::fromJson(j(R"({"id":"e","event_type":"INVITATION_SENT","payload":{"a":1}})"));
    EXPECT_EQ(read.eventType, QStringLiteral("INVITATION_SENT"));
    EXPECT_EQ(read.payload["a"], 1);
    // A payload that is not an object is replaced by an empty one, so callers can look up keys
    // without checking its kind, and a missing event type becomes "EVENT".
    const InvitationAuditEventDTO bare = InvitationAuditEventDTO::fromJson(j(R"({"payload":[1]})"));
    EXPECT_EQ(bare.eventType, QStringLiteral("EVENT"));
    EXPECT_TRUE(bare.payload.is_object() && bare.payload.empty());
}

}  // namespace
}  // namespace nuvra
