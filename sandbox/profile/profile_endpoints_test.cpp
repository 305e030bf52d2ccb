/*
 * Drives the profile, avatar, device and password endpoints over HTTP against a server inside the
 * test process. Most tests share a fixture that registers the endpoints and signs in as the
 * administrator, whose seeded data they count on; some then switch to the student to show that the
 * data and locks are per account. The test of earlier pictures builds its own server, because it
 * must prepare the database before the endpoints are registered.
 */
#include "sandbox/profile/profile_endpoints.h"

#include "sandbox/accounts/account_lookup_endpoints.h"
#include "sandbox/demo_seed.h"
#include "sandbox/home/home_demo_data.h"
#include "sandbox/identity/identity_endpoints.h"
#include "sandbox/people/people_endpoints.h"
#include "sandbox/profile/profile_demo_data.h"
#include "sandbox/sandbox_endpoint_test.h"
#include "sandbox/security/security_endpoints.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

namespace nuvra::sandbox {
namespace {

using testsupport::HttpClient;

const QString& kAdmin = demo::users::admin;
const QString& kStudent = demo::users::student;
const QString kProfile = QStringLiteral("/api/v1/people/me/profile/");
const QString kDevices = QStringLiteral("/api/v1/organizations/identity/devices/");
const QString kPassword = QStringLiteral("/api/v1/organizations/identity/change_password/");

class ProfileEndpoints : public testsupport::EndpointStandIn {
protected:
    // registerProfileEndpoints comes after registerPeopleEndpoints because its seed builds on the
    // people demo data.
    ProfileEndpoints()
        : EndpointStandIn({registerIdentityEndpoints, registerAccountLookupEndpoints, registerSecurityEndpoints,
                           registerPeopleEndpoints, registerProfileEndpoints}) {
        signInAs(kAdmin);
    }
    // Opens the envelope of the profile routes. Device, password and avatar answers have none and
    // are read directly.
    Json data(const testsupport::HttpResult& result) { return result.json()["data"]; }
};

TEST_F(ProfileEndpoints, TheAdministratorReadsTheSeededProfile) {
    const auto answer = client.get(kProfile);
    ASSERT_EQ(answer.status, 200) << answer.body.toStdString();
    const Json profile = data(answer);
    EXPECT_EQ(profile["identity"]["emailDisplay"], "admin@demo.nuvra.local");
    EXPECT_EQ(profile["address"]["governorate"], "بغداد");
    EXPECT_FALSE(profile["editability"]["canEditNationalId"].get<bool>());
    // The seed sets no flag for the email, yet it reads as locked; email is not a writable key
    // either.
    EXPECT_FALSE(profile["editability"]["canChangeEmail"].get<bool>());
    EXPECT_TRUE(profile["revision"].is_number_integer());
}

TEST_F(ProfileEndpoints, PatchWritesKnownKeysAndRefusesLockedOrUnknownOnes) {
    const Json before = data(client.get(kProfile));
    // The national id is locked but equals the seeded one, so it counts as unchanged and the city
    // is saved with it.
    const auto saved = client.patch(kProfile, Json{{"city", "المنصور"}, {"national_id", "199012345678"}});
    ASSERT_EQ(saved.status, 200) << saved.body.toStdString();
    EXPECT_EQ(data(saved)["address"]["city"], "المنصور");
    // Two keys in one patch make one update, so the revision grows by one.
    EXPECT_EQ(data(saved)["revision"].get<int>(), before["revision"].get<int>() + 1);

    const auto locked = client.patch(kProfile, Json{{"national_id", "1"}});
    EXPECT_EQ(locked.status, 403);
    EXPECT_NE(locked.body.indexOf("NATIONAL_ID_LOCKED"), -1);
    // The email is refused as an unknown key, the number 5 because values must be text.
    EXPECT_EQ(client.patch(kProfile, Json{{"email", "x@y.z"}}).status, 400);
    EXPECT_EQ(client.patch(kProfile, Json{{"city", 5}}).status, 400);
    // The three refusals must have left the saved city in place.
    EXPECT_EQ(data(client.get(kProfile))["address"]["city"], "المنصور");

    signInAs(kStudent);
    const Json student = data(client.get(kProfile));
    // The lock sits on the administrator's row alone, so the student may still set a national id.
    EXPECT_TRUE(student["editability"]["canEditNationalId"].get<bool>());
    EXPECT_NE(student["identity"]["emailDisplay"], "admin@demo.nuvra.local");
    // No gender is sent, so this passes only because the student's row already holds M or F.
    EXPECT_EQ(client.patch(kProfile, Json{{"national_id", "42"}}).status, 200);
}

// A real picture: the stand-in decodes what it keeps.
QByteArray pngPicture() {
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}
const QByteArray kPng = pngPicture();

TEST_F(ProfileEndpoints, AvatarUploadChecksThePicture) {
    const auto uploaded = testsupport::uploadForm(client, "/api/v1/people/me/avatar/", {{"file", "me.png", kPng}});
    ASSERT_EQ(uploaded.status, 200) << uploaded.body.toStdString();
    const QString url = QString::fromStdString(uploaded.json()["identity"]["avatarPresentation"]["url"].get<std::string>());
    EXPECT_TRUE(url.startsWith("/media/avatars/") && url.endsWith(".png")) << url.toStdString();
    const auto picture = client.get(url);
    EXPECT_EQ(picture.status, 200);
    // Byte for byte the uploaded file, which holds because the upload is stored without encoding
    // it again.
    EXPECT_EQ(picture.body, kPng);
    EXPECT_EQ(client.get("/media/avatars/..%2Fsecret.png").status, 404);

    // A PNG signature over garbage is refused as much as no picture at all.
    const QByteArray signatureOnly = QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(32, 'x');
    // Each case ends at another check: no data, a signature that is not known, a known signature
    // that does not decode, and 5,242,881 bytes, one too many. The last still fits the route's
    // larger limit, so it is uploadAvatar that refuses it.
    for (const QByteArray& bad :
         {QByteArray(), QByteArray("GIF89a-----"), signatureOnly, QByteArray(5 * 1024 * 1024 + 1, '\x89')}) {
        EXPECT_EQ(testsupport::uploadForm(client, "/api/v1/people/me/avatar/", {{"file", "x.png", bad}}).status, 400);
    }
}

// A picture goes to its owner and to those who share an organization with
// him; to others it does not exist.
TEST_F(ProfileEndpoints, AvatarsAreServedToTheirOwnerAndHisOrganizationsMembers) {
    seedHomeDemoData(server);  // the second organization, where the administrator is staff
    // This account gets no membership, while the next one joins just the health organization. With
    // the administrator in both organizations and the student in the first, each kind of overlap
    // has a viewer.
    const QString outsider = server.users().createUser({{}, "outsider@example.test", "outsider", "Outsider"}, "pw").id;
    const QString healthOnly = server.users().createUser({{}, "health@example.test", "health", "Health"}, "pw").id;
    server.users().addMembership({healthOnly, demo::tenantId, homedemo::healthOrganizationId, {}, "STAFF"});
    // Uses a client of its own, so the fixture's client stays signed in as before. The token is
    // minted directly, which spares a sign-in with a password.
    const auto upload = [&](const QString& owner, const QString& organization) {
        HttpClient uploader;
        uploader.setPort(port);
        uploader.setHeader("Authorization", "Bearer " + server.mintAccessToken(owner).toUtf8());
        uploader.setHeader("X-Organization-Id", organization.toUtf8());
        const auto answer = testsupport::uploadForm(uploader, "/api/v1/people/me/avatar/", {{"file", "me.png", kPng}});
        EXPECT_EQ(answer.status, 200) << answer.body.toStdString();
        return QString::fromStdString(answer.json()["identity"]["avatarPresentation"]["url"].get<std::string>());
    };
    const QString admins = upload(kAdmin, demo::organizationId);
    const QString healths = upload(healthOnly, homedemo::healthOrganizationId);
    // What counts is the memberships, not the organization the picture was uploaded under. The
    // administrator uploads under the first organization, yet the health member sees the picture
    // because both belong to the second. The student shares nothing with the health member and
    // gets 404.
    const struct {
        const char* name;
        QString url;
        QString viewer;  // empty: no token
        int status;
    } cases[] = {
        {"the owner", admins, kAdmin, 200},
        {"a member of the owner's organization", admins, kStudent, 200},
        {"a member of the owner's second organization", admins, healthOnly, 200},
        {"an account of no organization", admins, outsider, 404},
        {"no token", admins, {}, 401},
        {"the owner in the other organization", healths, healthOnly, 200},
        {"a member of both organizations", healths, kAdmin, 200},
        {"a member of another organization only", healths, kStudent, 404},
        {"an account of no organization for him", healths, outsider, 404},
    };
    for (const auto& c : cases) {
        // A new client for each case, so the case without a token cannot inherit one from the case
        // before.
        HttpClient viewer;
        viewer.setPort(port);
        if (!c.viewer.isEmpty()) viewer.setHeader("Authorization", "Bearer " + server.mintAccessToken(c.viewer).toUtf8());
        const auto answer = viewer.get(c.url);
        EXPECT_EQ(answer.status, c.status) << c.name;
        if (c.status == 200) {
            EXPECT_EQ(answer.body, kPng) << c.name;
        } else {
            // A refusal must carry an error body with a code, for the missing token as for the
            // hidden picture.
            EXPECT_NE(answer.body.indexOf("\"code\""), -1) << c.name << ": " << answer.body.toStdString();
        }
    }
}

// Pictures stored before they recorded their owner go to the account that
// shows them and its organization's members.
TEST(ProfileAvatars, AnEarlierStoresPicturesBelongToTheAccountThatShowsThem) {
    SandboxServer server(testsupport::quickSettings());
    auto& db = server.database();
    // The table is made without an owner column before the endpoints are registered.
    // createAvatarTable then finds it, adds the column and fills it.
    db.run(QStringLiteral("CREATE TABLE profile_avatars (name TEXT PRIMARY KEY, bytes BLOB NOT NULL)"));
    db.run(QStringLiteral("INSERT INTO profile_avatars (name, bytes) VALUES ('a1.png', ?), ('b2.png', ?)"), {kPng, kPng});
    // Must come before the registration, since the owner is worked out there from this address.
    server.users().setAvatarUrl(kAdmin, QStringLiteral("/media/avatars/a1.png"));
    registerIdentityEndpoints(server);
    registerProfileEndpoints(server);
    HttpClient client;
    client.setPort(server.listen());
    // a1.png becomes the administrator's, and the student sees it through their shared
    // organization. No account shows b2.png, so its owner stays null and even the administrator
    // gets 404.
    for (const QString& viewer : {kAdmin, kStudent}) {
        client.setHeader("Authorization", "Bearer " + server.mintAccessToken(viewer).toUtf8());
        EXPECT_EQ(client.get("/media/avatars/a1.png").status, 200) << viewer.toStdString();
        EXPECT_EQ(client.get("/media/avatars/b2.png").status, 404) << viewer.toStdString();
    }
}

TEST_F(ProfileEndpoints, DevicesListTheCallerAndEndOnlyOtherSessions) {
    const Json devices = client.get(kDevices).json()["devices"];
    // The three seeded sessions and the current one, which comes first and is the trusted one.
    ASSERT_EQ(devices.size(), 4u);
    EXPECT_TRUE(devices[0]["is_trusted"].get<bool>());
    int mobiles = 0;
    // The comparison yields 0 or 1, so the sum counts the mobile devices; only the seeded phone is
    // one.
    for (const Json& device : devices) mobiles += device["device_type"] == "MOBILE";
    EXPECT_EQ(mobiles, 1);

    const QString own = QString::fromStdString(devices[0]["id"].get<std::string>());
    // The session making the call cannot end itself here and gets 409.
    EXPECT_EQ(client.post(kDevices + own + "/revoke/", Json::object()).status, 409);
    const auto revoked = client.post(kDevices + profiledemo::phoneSessionId + "/revoke/", Json::object());
    EXPECT_EQ(revoked.status, 200);
    EXPECT_EQ(revoked.json()["status"], "SUCCESS");
    EXPECT_EQ(client.get(kDevices).json()["devices"].size(), 3u);

    signInAs(kStudent);
    // The laptop session belongs to the administrator, so for the student it is not found. The
    // student's list holds one entry, which shows that the seeded sessions do not leak into it.
    EXPECT_EQ(client.post(kDevices + profiledemo::laptopSessionId + "/revoke/", Json::object()).status, 404);
    EXPECT_EQ(client.get(kDevices).json()["devices"].size(), 1u);
}

TEST_F(ProfileEndpoints, PasswordChangeChecksTheOldOneAndThrottlesFailures) {
    // Two different refusals with the same status: a wrong old password, then a right one with a
    // new password that is too short.
    EXPECT_EQ(client.post(kPassword, Json{{"old_password", "wrong"}, {"new_password", "long-enough"}}).status, 400);
    EXPECT_EQ(client.post(kPassword, Json{{"old_password", "demo-pass-for-tests"}, {"new_password", "short"}}).status, 400);
    const auto changed = client.post(kPassword, Json{{"old_password", "demo-pass-for-tests"}, {"new_password", "new-secret-1"}});
    ASSERT_EQ(changed.status, 200);
    EXPECT_EQ(changed.json()["status"], "SUCCESS");
    EXPECT_TRUE(server.users().checkPassword(demo::adminEmail, "new-secret-1"));

    // After five wrong old passwords in a row even the right one is answered with 429, so the
    // throttle outranks the password check.
    for (int i = 0; i < 5; ++i) client.post(kPassword, Json{{"old_password", "nope"}, {"new_password", "long-enough"}});
    EXPECT_EQ(client.post(kPassword, Json{{"old_password", "new-secret-1"}, {"new_password", "other-secret"}}).status, 429);
}

}  // namespace
}  // namespace nuvra::sandbox
