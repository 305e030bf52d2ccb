// The identity road through the compiled application against the stand-in back
// end: once the administrator takes the teacher's role away, the teacher's home
// (read at his next sign-in) offers the teacher workspace no more, and in an
// English interface it names the organization in English. A student with a
// pending invitation reads home, its menu and the invitation center in
// English: names as the stand-in gives them in English, no Arabic, no keys.

#include "apps/e2e/road_fixture.h"
#include "apps/e2e/shown_texts.h"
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
        return call(adminToken, method, path, "ar");
    }

    // One call with this token, naming this interface language.
    std::pair<int, ::Json> call(const QString& token, const QByteArray& method, const QString& path, const char* language) {
        QNetworkRequest request(QUrl(origin + path));
        request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
        request.setRawHeader("X-Organization-Id", demo_ids::organization.toUtf8());
        request.setRawHeader("Accept-Language", language);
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

    // Fails on a shown text in Arabic script or that is a catalogue key (or its humanised form).
    void expectEnglishOnly(const char* where) {
        QTest::qWait(150);  // late texts settle
        static const QRegularExpression arabicScript(QStringLiteral("\\p{Arabic}"));
        const QStringList texts = visibleTexts();
        EXPECT_FALSE(texts.isEmpty()) << where;
        for (const QString& text : texts) {
            EXPECT_FALSE(text.contains(arabicScript)) << where << ": \"" << text.toStdString() << "\"";
            if (english.texts.contains(text)) continue;
            EXPECT_FALSE(english.keys.contains(text) || humanisedKeys.contains(text))
                << where << ": the untranslated key \"" << text.toStdString() << "\"";
        }
    }

    void loadEnglish() {
        english = loadCatalogue(QStringLiteral("en"));
        ASSERT_FALSE(english.keys.isEmpty()) << "the English catalogue under NUVRA_SOURCE_DIR";
        for (const QString& key : english.keys) {
            if (const QString shown = humanised(key); !english.texts.contains(shown)) humanisedKeys.insert(shown);
        }
    }

    QNetworkAccessManager network;
    QString adminToken;
    Catalogue english;
    QSet<QString> humanisedKeys;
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

TEST_F(IdentityRoad, AStudentReadsHomeItsMenuAndTheInvitationCenterInEnglish) {
    loadEnglish();
    if (HasFatalFailure()) return;
    const QString student = demo_ids::emails::student;
    // What the stand-in offers the student in English, read on its own.
    const auto [status, context] =
        call(sandbox.signIn(student, password), "GET", QStringLiteral("/api/v1/identity/context/"), "en");
    ASSERT_EQ(status, 200);
    ASSERT_FALSE(context["pending_invitations"].empty()) << context.dump();
    const ::Json& offered = context["pending_invitations"][0];
    const QString invitationId = QString::fromStdString(offered.value("id", ""));
    const QString organization = QString::fromStdString(offered.value("organization_name", ""));
    const QString role = QString::fromStdString(offered.value("role_name", ""));
    ASSERT_FALSE(organization.isEmpty());
    ASSERT_FALSE(role.isEmpty());

    startClient();
    reachHomeInEnglishAs(student);
    if (HasFatalFailure()) return;
    expectEnglishOnly("home");
    screenshot("02_student_home_en");

    QMenu* menu = openUserMenu();
    ASSERT_NE(menu, nullptr);
    expectEnglishOnly("the user menu");
    screenshotOf(menu, "03_student_user_menu_en");
    menu->hide();

    auto* review = waitFor<QAbstractButton>("btnReviewAndAccept");
    ASSERT_NE(review, nullptr);
    review->click();
    ASSERT_NE(waitFor("InvitationCenterScreen"), nullptr);
    ASSERT_NE(waitFor<QAbstractButton>(("invitationAccept:" + invitationId).toUtf8().constData()), nullptr);
    const QStringList shown = visibleTexts();
    EXPECT_TRUE(shown.contains(organization)) << organization.toStdString();
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [&](const QString& text) { return text.startsWith(role + u' '); }))
        << role.toStdString();
    expectEnglishOnly("the invitation center");
    screenshot("04_student_invitation_center_en");
}

}  // namespace
