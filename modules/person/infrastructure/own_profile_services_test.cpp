#include "modules/person/infrastructure/person_service.h"
#include "modules/person/infrastructure/user_security_service.h"
#include "platform/logging/log_service.h"
#include "platform/logging/memory_log_sink.h"
#include "platform/network/client_test_support.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using nuvra::testing::runTask;
using nuvra::testing::TestBackend;

const QString kProfile = QStringLiteral("/api/v1/people/me/profile/");
const QString kDevices = QStringLiteral("/api/v1/organizations/identity/devices/");
const QString kPassword = QStringLiteral("/api/v1/organizations/identity/change_password/");

Json envelope(const Json& data) { return Json{{"status", "success"}, {"data", data}}; }

class OwnProfileServicesTest : public ::testing::Test {
protected:
    void SetUp() override { backend.start(); }

    PlatformApiClient client() { return nuvra::testing::clientOn(backend.baseUrl(), "tok-5", "org-2"); }
    PersonService people() { return PersonService(ApiPersonRepository(client())); }
    UserSecurityService security() { return UserSecurityService(ApiIdentitySecurityRepository(client())); }

    TestBackend backend;
};

TEST(MyProfileRecords, DefaultsFillWhatTheAnswerLeavesOut) {
    const auto profile = MyProfileProjectionDTO::fromJson(Json{{"person", {{"first_name", "Rana"}}}});
    EXPECT_EQ(profile.address.country, QStringLiteral("العراق (Iraq)"));
    EXPECT_TRUE(profile.address.city.isEmpty());
    EXPECT_TRUE(profile.editability.canEditNationalId);
    EXPECT_TRUE(profile.editability.canEditAddress);
    EXPECT_FALSE(profile.editability.canChangeEmail);
    EXPECT_EQ(profile.person.firstName, "Rana");
    EXPECT_EQ(profile.person.gender, "M");
    EXPECT_EQ(profile.identity.avatarPresentation.initials, "M");
    EXPECT_EQ(profile.revision, 1);
    EXPECT_FALSE(profile.updatedAt);
}

TEST(MyProfileRecords, CamelCaseWinsAndNullFallsBackToSnakeCase) {
    struct Case {
        Json person;
        QString firstName;
    };
    const std::vector<Case> cases{
        {Json{{"first_name", "snake"}}, "snake"},
        {Json{{"firstName", "camel"}, {"first_name", "snake"}}, "camel"},
        {Json{{"firstName", nullptr}, {"first_name", "snake"}}, "snake"},
        {Json{{"firstName", 42}}, "42"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PersonDetailsDTO::fromJson(c.person).firstName, c.firstName) << c.person.dump();
    }
}

TEST(MyProfileRecords, WrongKindsFailTheWholeReading) {
    for (const Json& bad : {Json{{"revision", "3"}}, Json{{"editability", {{"canEditNationalId", "false"}}}},
                            Json{{"identity", {{"emailVerified", 1}}}}, Json{{"address", "Baghdad"}}}) {
        EXPECT_THROW(MyProfileProjectionDTO::fromJson(bad), MalformedResponse) << bad.dump();
    }
}

TEST(MyProfileRecords, WritingAndReadingGiveTheSameValues) {
    MyProfileProjectionDTO profile;
    profile.identity.displayName = "Rana";
    profile.identity.avatarPresentation.url = "/media/avatars/a.png";
    profile.person.dateOfBirth = "1990-02-03";
    profile.person.nationalId = "1999";
    profile.address.city = "Basra";
    profile.editability.canEditNationalId = false;
    profile.revision = 7;
    profile.updatedAt = "2026-01-01T10:00:00Z";
    const Json written = profile.toJson();
    EXPECT_EQ(written.begin().key(), "identity");
    EXPECT_EQ(written["person"]["dateOfBirth"], "1990-02-03");
    EXPECT_EQ(MyProfileProjectionDTO::fromJson(written), profile);
    EXPECT_TRUE(MyProfileProjectionDTO().toJson()["updatedAt"].is_null());
}

TEST(PlatformDeviceRecord, ReadsDefaultsTrustAndKind) {
    const auto device = PlatformDeviceDTO::fromJson(Json{{"id", 5}, {"is_trusted", "true"}, {"device_type", "Mobile_App"}});
    EXPECT_EQ(device.id, "5");
    EXPECT_EQ(device.deviceName, "Unknown Device");
    EXPECT_EQ(device.platform, "Web");
    EXPECT_FALSE(device.trusted);
    EXPECT_TRUE(device.isMobile());
    EXPECT_FALSE(device.lastSeen);
    EXPECT_FALSE(PlatformDeviceDTO::fromJson(Json::object()).isMobile());
    EXPECT_TRUE(PlatformDeviceDTO::fromJson(Json{{"is_trusted", true}}).trusted);
}

TEST_F(OwnProfileServicesTest, ProfileIsReadFromTheEnvelope) {
    backend.on("GET", kProfile).reply(200, envelope(Json{{"identity", {{"displayName", "Rana"}}}, {"revision", 4}}));
    const auto profile = runTask(people().getMyProfile());
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->identity.displayName, "Rana");
    EXPECT_EQ(profile->revision, 4);
    EXPECT_EQ(backend.lastRequest().header("authorization"), "Bearer tok-5");
}

TEST_F(OwnProfileServicesTest, FailuresAndBadAnswersGiveNone) {
    const std::vector<nuvra::testing::ScriptedResponse> answers{
        nuvra::testing::ScriptedResponse::json(200, envelope(Json{{"revision", "2"}})),
        nuvra::testing::ScriptedResponse::json(200, envelope(nullptr)),
        nuvra::testing::ScriptedResponse::json(500, Json{{"status", "error"}}),
        nuvra::testing::ScriptedResponse::closeWithoutAnswer(),
    };
    for (const auto& answer : answers) {
        backend.clearRoutes();
        backend.on("GET", kProfile).reply(answer);
        EXPECT_FALSE(runTask(people().getMyProfile())) << answer.status;
    }
}

TEST_F(OwnProfileServicesTest, UpdateSendsTheChangesInOrder) {
    backend.on("PATCH", kProfile).reply(200, envelope(Json{{"revision", 2}}));
    const auto profile = runTask(people().updateMyProfile({{"phone", "0770"}, {"governorate", "Basra"}, {"city", ""}}));
    ASSERT_TRUE(profile);
    EXPECT_EQ(backend.lastRequest().method, "PATCH");
    EXPECT_EQ(backend.lastRequest().body, R"({"phone":"0770","governorate":"Basra","city":""})");
}

TEST_F(OwnProfileServicesTest, AvatarUploadReadsTheBareBody) {
    backend.on("POST", "/api/v1/people/me/avatar/")
        .reply(200, Json{{"identity", {{"avatarPresentation", {{"url", "/media/avatars/x.png"}}}}}});
    const auto profile = runTask(people().uploadAvatarFile(QByteArray("\x89PNG", 4), "me.png"));
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->identity.avatarPresentation.url, "/media/avatars/x.png");
    const auto& request = backend.lastRequest();
    EXPECT_TRUE(request.header("content-type").startsWith("multipart/form-data"));
    EXPECT_TRUE(request.body.contains("name=\"file\"; filename=\"me.png\""));

    backend.clearRoutes();
    backend.on("POST", "/api/v1/people/me/avatar/").replyText(200, "done");
    EXPECT_FALSE(runTask(people().uploadAvatarFile(QByteArray("x"), "me.png")));
}

TEST_F(OwnProfileServicesTest, DevicesMustStandAtTheTopOfTheBody) {
    struct Case {
        Json body;
        std::optional<size_t> count;
    };
    const Json phone{{"id", "d1"}, {"device_type", "MOBILE"}};
    const std::vector<Case> cases{
        {Json{{"devices", Json::array({phone, Json{{"id", "d2"}}})}}, 2},
        {Json{{"devices", Json::array()}}, 0},
        {Json{{"data", {{"devices", Json::array({phone})}}}}, std::nullopt},
        {Json{{"devices", Json::array({phone, "d2"})}}, std::nullopt},
    };
    for (const Case& c : cases) {
        backend.clearRoutes();
        backend.on("GET", kDevices).reply(200, c.body);
        const auto devices = runTask(security().fetchDevices());
        ASSERT_EQ(devices.has_value(), c.count.has_value()) << c.body.dump();
        if (devices) {
            EXPECT_EQ(devices->size(), *c.count);
        }
    }
    backend.clearRoutes();
    backend.on("GET", kDevices).reply(503, Json{{"devices", Json::array()}});
    EXPECT_FALSE(runTask(security().fetchDevices()));
}

TEST_F(OwnProfileServicesTest, OnlyStatus200WithSuccessCounts) {
    struct Case {
        int status;
        const char* word;
        bool ok;
    };
    for (const Case& c :
         {Case{200, "SUCCESS", true}, Case{201, "SUCCESS", false}, Case{200, "success", false}, Case{400, "ERROR", false}}) {
        backend.clearRoutes();
        backend.clearRequests();
        backend.on("POST", kDevices + "a%2Fb/revoke/").reply(c.status, Json{{"status", c.word}});
        backend.on("POST", kPassword).reply(c.status, Json{{"status", c.word}});
        EXPECT_EQ(runTask(security().revokeDevice("a/b")), c.ok) << c.status << c.word;
        EXPECT_EQ(runTask(security().changePassword(" old", "new ")), c.ok) << c.status << c.word;
    }
    EXPECT_EQ(backend.lastRequest().body, R"({"old_password":" old","new_password":"new "})");
    EXPECT_EQ(backend.requests().front().body, "");
}

TEST_F(OwnProfileServicesTest, PasswordsNeverReachTheLog) {
    LogService::resetForTesting();
    auto sink = std::make_shared<MemoryLogSink>();
    LogService::addSink(sink);
    LogService::setMinLogLevel(LogLevel::trace);
    backend.on("POST", kPassword).reply(200, Json{{"status", "SUCCESS"}});
    EXPECT_TRUE(runTask(security().changePassword("old-secret-7", "new-secret-8")));
    EXPECT_FALSE(sink->messages().isEmpty());
    EXPECT_TRUE(sink->messages(std::nullopt, "old-secret-7").isEmpty());
    EXPECT_TRUE(sink->messages(std::nullopt, "new-secret-8").isEmpty());
    LogService::resetForTesting();
}

}  // namespace
}  // namespace nuvra
