// The identity road through the compiled application against the stand-in back
// end: once the administrator takes the teacher's role away, the teacher's home
// (read at his next sign-in) offers the teacher workspace no more, and in an
// English interface it names the organization in English.

#include "apps/e2e/road_fixture.h"
#include "platform/common/json.h"
#include "testing/demo_account_ids.h"

#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <memory>

namespace {

using namespace nuvra::e2e;
namespace demo_ids = nuvra::testing::demo_ids;

const QByteArray kTeacherWorkspace = "btnOpenApp:6f1c2a10-0000-4000-8000-000000002004";

class IdentityRoad : public RoadFixture {
protected:
    IdentityRoad() : RoadFixture("identity_road/e2e") {}

    // One call to the stand-in as the administrator; its status and answer.
    std::pair<int, ::Json> asAdministrator(const QByteArray& method, const QString& path) {
        if (adminToken.isEmpty()) adminToken = sandbox.signIn(QString::fromLatin1(kDemoEmail), adminPassword);
        QNetworkRequest request(QUrl(origin + path));
        request.setRawHeader("Authorization", "Bearer " + adminToken.toUtf8());
        request.setRawHeader("X-Organization-Id", demo_ids::organization.toUtf8());
        std::unique_ptr<QNetworkReply> reply(network.sendCustomRequest(request, method));
        EXPECT_TRUE(waitUntil([&] { return reply->isFinished(); }, 15s)) << path.toStdString();
        const QByteArray body = reply->readAll();
        return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                ::Json::parse(body.constBegin(), body.constEnd(), nullptr, false)};
    }

    // Takes away every role the teacher holds.
    void revokeTheTeachersRoles() {
        const QString assignments = QStringLiteral("/api/v1/identity/role-assignments/");
        const auto [status, listed] =
            asAdministrator("GET", assignments + QStringLiteral("?user_id=") + demo_ids::users::teacher);
        ASSERT_EQ(status, 200);
        ASSERT_FALSE(listed["results"].empty());
        for (const ::Json& holding : listed["results"]) {
            const QString id = QString::fromStdString(holding.value("uuid", ""));
            ASSERT_EQ(asAdministrator("DELETE", assignments + id + u'/').first, 204) << id.toStdString();
        }
    }

    QNetworkAccessManager network;
    QString adminToken;
};

TEST_F(IdentityRoad, ATeacherWithoutHisRoleIsOfferedNoTeacherWorkspaceAndHomeSpeaksEnglish) {
    startClient();
    reachHomeInEnglishAs(QString::fromLatin1(kDemoEmail));
    if (HasFatalFailure()) return;
    ASSERT_TRUE(chooseFromUserMenu(QStringLiteral("logout")));
    ASSERT_NE(waitFor("production_auth_screen"), nullptr);

    revokeTheTeachersRoles();
    if (HasFatalFailure()) return;

    signInAs(demo_ids::emails::teacher);
    ASSERT_TRUE(reachHome()) << "home, not the teacher workspace";
    auto* title = waitFor<QLabel>("homeOrgTitle");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), QStringLiteral("Nuvra Demo Organization"));
    EXPECT_EQ(waitFor(kTeacherWorkspace.constData(), 2s), nullptr);
    screenshot("01_teacher_home_without_his_workspace");
}

}  // namespace
