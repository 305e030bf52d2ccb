// The invitation and membership journey against the stand-in back end as its
// own process: an accepted invitation becomes a membership that names it;
// suspending it takes the facility from the member's home, reactivating
// brings it back.

#include "modules/enterprise_admin/security/presentation/membership_texts.h"
#include "modules/enterprise_admin/security/repositories/raw_security_call.h"
#include "modules/enterprise_admin/security/services/security_service.h"
#include "platform/network/client_test_support.h"
#include "sandbox/demo_seed.h"
#include "testing/demo_account_ids.h"
#include "testing/run_task.h"
#include "testing/stand_in_process_fixture.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using testing::runTask;

const QString& kTeacher = nuvra::testing::demo_ids::emails::teacher;

// Signs in two people against one running back end: the administrator acts through
// SecurityService, the teacher through raw requests, so the effect of each change is observed from
// the other side.
class MembershipJourney : public testing::StandInProcessFixture {
protected:
    MembershipJourney() : StandInProcessFixture("Members") {}

    // The tokens are asserted before the service is built on one of them. A failed ASSERT leaves
    // only this function, and `admin` then stays null.
    void onStarted() override {
        adminToken = standIn.signIn(nuvra::testing::demo_ids::emails::administrator, password);
        teacherToken = standIn.signIn(kTeacher, password);
        ASSERT_FALSE(adminToken.isEmpty());
        ASSERT_FALSE(teacherToken.isEmpty());
        const QUrl origin(standIn.origin());
        // A local copy lets the lambda capture the token by value and not reach into the fixture;
        // it makes a client anew on each call.
        const QString token = adminToken;
        admin = std::make_unique<SecurityService>(
            [origin, token] { return testing::clientOn(origin, token, sandbox::demo::organizationId); });
    }

    // Whether the teacher's home lists the laboratory among its facilities.
    bool teacherHomeHasLaboratory() const {
        const PlatformApiClient client = testing::clientOn(QUrl(standIn.origin()), teacherToken, QString());
        const RawAnswer home = runTask(
            sendRaw(client, QStringLiteral("GET"), QStringLiteral("/api/v1/public-portals/home/authenticated-projection/")));
        // Looks for the id anywhere in the serialized answer, so the check does not depend on
        // where the projection places its facilities.
        return QString::fromStdString(home.body.dump()).contains(sandbox::demo::laboratoryFacilityId);
    }

    FacilityMembershipDTO teacherAtLaboratory() const {
        const auto page = runTask(admin->getMembershipsPaginated(sandbox::demo::laboratoryFacilityId, 10, kTeacher));
        EXPECT_EQ(page.items.size(), 1u);
        // The expectation above does not stop the test, so an empty page has to yield a default
        // membership here; calling front() on it would be undefined.
        return page.items.empty() ? FacilityMembershipDTO{} : page.items.front();
    }

    QString adminToken;
    QString teacherToken;
    std::unique_ptr<SecurityService> admin;
};

TEST_F(MembershipJourney, AcceptedInvitationThenSuspendAndReactivate) {
    // The baseline: without it, the later true would not show that accepting the invitation made
    // the difference.
    EXPECT_FALSE(teacherHomeHasLaboratory());
    const FacilityInvitationDTO invitation = runTask(
        admin->createInvitation(kTeacher, sandbox::demo::laboratoryFacilityId, sandbox::demo::organizationId, std::nullopt));
    // Fatal, because the id becomes part of the request path below.
    ASSERT_FALSE(invitation.id.isEmpty());
    const PlatformApiClient teacher = testing::clientOn(QUrl(standIn.origin()), teacherToken, QString());
    const RawAnswer accepted =
        runTask(sendRaw(teacher, QStringLiteral("POST"),
                        QStringLiteral("/api/v1/organizations/invitations/%1/accept-for-me/").arg(invitation.id)));
    ASSERT_EQ(accepted.status, 200);
    EXPECT_TRUE(teacherHomeHasLaboratory());

    FacilityMembershipDTO membership = teacherAtLaboratory();
    // Takes the piece after the last space, so "Accepted Invitation (42)" gives "(42)" and the
    // check holds whatever language the label is in.
    EXPECT_EQ(membership_texts::sourceText(membership).section(u' ', -1), QStringLiteral("(") + invitation.id + u')');
    EXPECT_TRUE(membership.isCurrentlyActive());
    EXPECT_FALSE(membership.userId.isEmpty());
    EXPECT_FALSE(membership.personId.isEmpty());

    membership = runTask(admin->changeMembershipStatus(membership.id, QStringLiteral("SUSPENDED")));
    EXPECT_EQ(membership.status, QStringLiteral("SUSPENDED"));
    // Read again through the teacher's own session, so this proves the effect on the back end and
    // not just the status in the answer.
    EXPECT_FALSE(teacherHomeHasLaboratory());
    EXPECT_EQ(teacherAtLaboratory().allowedActions(), (QStringList{"ACTIVE", "REVOKED"}));

    membership = runTask(admin->changeMembershipStatus(membership.id, QStringLiteral("ACTIVE")));
    EXPECT_TRUE(membership.isCurrentlyActive());
    EXPECT_TRUE(teacherHomeHasLaboratory());
    const auto audit = runTask(admin->getMembershipAudit(membership.id));
    // The two status changes are expected as the only entries, with acceptance adding none. The
    // size is asserted first because the next line indexes the list, where the suspension, made
    // first, comes first.
    ASSERT_EQ(audit.size(), 2u);
    EXPECT_EQ(audit[0].payload.value("to", ""), "SUSPENDED");
}

}  // namespace
}  // namespace nuvra
