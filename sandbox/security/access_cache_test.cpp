/*
 * Checks that access answers stay right while the data and the clock move under them. Tests read
 * the technician's access at the laboratory, change one thing (a grant, the time, a rollback) and
 * read again, so a stale kept answer would show as a wrong role list. The fixture supplies the
 * server and the clock variable now, and grantDirector writes straight into the assignments
 * collection without passing through the endpoints.
 */
#include "sandbox/security/access_cache.h"

#include "sandbox/demo_rows.h"
#include "sandbox/security/security_test_support.h"

#include <gtest/gtest.h>

namespace nuvra::sandbox::security {
namespace {

using testsupport::SecurityStandIn;
namespace users = testsupport::users;

class AccessCacheTest : public SecurityStandIn {
protected:
    Access technicianAccess() { return accessAt(server, users::technician, demo::organizationId, demo::laboratoryFacilityId); }

    // The lab director role for the technician at the laboratory, valid between the given times ("" for open).
    void grantDirector(const QString& from = {}, const QString& until = {}) {
        // An ASSERT inside this helper ends only the helper, so a missing role marks the test as
        // failed while its caller runs on.
        const auto role = roleByCode(server, demo::organizationId, QStringLiteral("LAB_DIRECTOR"));
        ASSERT_TRUE(role.has_value());
        insertDemoRow(server.resources(), assignmentsCollection, {},
                      Json{{"user_id", users::technician.toStdString()},
                           {"role_id", role->id.toStdString()},
                           {"scope_type", "FACILITY"},
                           {"scope_id", demo::laboratoryFacilityId.toStdString()},
                           {"valid_from", from.isEmpty() ? Json(nullptr) : Json(from.toStdString())},
                           {"valid_until", until.isEmpty() ? Json(nullptr) : Json(until.toStdString())},
                           {"is_active", true},
                           {"is_valid", true}});
    }

    static bool isDirector(const Access& access) { return access.roleCodes.contains(QStringLiteral("LAB_DIRECTOR")); }
};

TEST_F(AccessCacheTest, AGrantWrittenAfterAReadIsSeenAtOnce) {
    ASSERT_FALSE(isDirector(technicianAccess()));
    grantDirector();
    EXPECT_TRUE(isDirector(technicianAccess()));
    // computeAccessAt gives the answer worked out afresh, which the repeated read must equal.
    EXPECT_EQ(technicianAccess().roleCodes,
              computeAccessAt(server, users::technician, demo::organizationId, demo::laboratoryFacilityId).roleCodes);
}

// The start is inclusive and the end exclusive: 3599 s is too early, 3600 s holds the role, 7199 s
// still does and 7200 s no longer does.
TEST_F(AccessCacheTest, AGrantStartsAndEndsAtItsTimesWithoutAnyWrite) {
    const QString from = SandboxDatabase::timestamp(now.addSecs(3600));
    const QString until = SandboxDatabase::timestamp(now.addSecs(7200));
    grantDirector(from, until);
    struct Step {
        qint64 secondsLater;
        bool director;
    };
    for (const Step& step : {Step{0, false}, Step{3599, false}, Step{3600, true}, Step{7199, true}, Step{7200, false}}) {
        // Each step counts from this fixed instant, not from the step before. It has to equal the
        // fixture's starting time, from which the grant's limits were taken.
        now = QDateTime(QDate(2026, 1, 5), QTime(8, 0), Qt::UTC).addSecs(step.secondsLater);
        EXPECT_EQ(isDirector(technicianAccess()), step.director) << step.secondsLater << " s later";
    }
}

TEST_F(AccessCacheTest, AGrantRolledBackWithItsTransactionLeavesNoTrace) {
    ASSERT_FALSE(isDirector(technicianAccess()));
    EXPECT_THROW(server.database().transaction([&] {
        grantDirector();
        // This read inside the transaction sees the role, so an answer kept from here would be
        // wrong once the grant is undone.
        ASSERT_TRUE(isDirector(technicianAccess()));
        throw std::runtime_error("refused");
    }),
                 std::runtime_error);
    EXPECT_FALSE(isDirector(technicianAccess()));
}

}  // namespace
}  // namespace nuvra::sandbox::security
