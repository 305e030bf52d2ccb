/*
 * Drives the registrar against a loopback back end, with a scripted token source and preferences
 * held in memory. The fixture builds a registrar for each test; the tests then run its coroutines
 * to the end, emit refreshes by hand and compare the recorded PUT and DELETE requests with the
 * registrar's own state. Refreshes start work that nobody awaits, so those tests wait for requests
 * or state, or let a short time pass to show that nothing more comes.
 */
#include "platform/notifications/push/push_token_registrar.h"

#include "platform/common/preference_store.h"
#include "platform/notifications/notification_test_support.h"
#include "platform/notifications/push/no_push_token_source.h"
#include "platform/notifications/push/push_test_support.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using pushtest::ScriptedPushTokenSource;
using testing::runTask;

const QString kPath = QString::fromLatin1(kPushTokenPath);

class PushRegistration : public ::testing::Test {
protected:
    void SetUp() override {
        backend.start();
        backend.on("PUT", kPath).replyEmpty(204);
        backend.on("DELETE", kPath).replyEmpty(204);
        session->token = QStringLiteral("bearer-1");
        registrar = makeRegistrar(source);
    }
    // The registrar goes first, so its subscription has ended before the back end stops.
    void TearDown() override {
        registrar.reset();
        backend.stop();
    }

    // Registrars made here share the session and the back end. The id lambda reads the fixture's
    // preferences member at each call, so replacing that member also affects a registrar that
    // already exists.
    std::unique_ptr<PushTokenRegistrar> makeRegistrar(std::shared_ptr<PushTokenSource> from) {
        return std::make_unique<PushTokenRegistrar>(std::move(from),
                                                    ApiPushTokenGateway(notifications_test::clientOn(backend.baseUrl(), session)),
                                                    [this] { return PushTokenRegistrar::storedDeviceId(*preferences); });
    }

    std::vector<testing::RecordedRequest> puts() const { return backend.requestsTo("PUT", kPath); }
    std::vector<testing::RecordedRequest> deletes() const { return backend.requestsTo("DELETE", kPath); }
    std::optional<QString> storedId() const {
        return preferences->getString(QString::fromLatin1(PushTokenRegistrar::kDeviceIdKey));
    }

    testing::TestBackend backend;
    std::shared_ptr<testing::FakeSession> session = std::make_shared<testing::FakeSession>(SystemClock::instance());
    std::shared_ptr<MemoryPreferenceStore> preferences = std::make_shared<MemoryPreferenceStore>();
    std::shared_ptr<ScriptedPushTokenSource> source = std::make_shared<ScriptedPushTokenSource>();
    std::unique_ptr<PushTokenRegistrar> registrar;
};

TEST_F(PushRegistration, RegistersEachTokenOnceWithTheDeviceDescription) {
    source->token = QStringLiteral("tok-1");
    runTask(registrar->sync());
    // The second sync gets "tok-1" again and finds it registered, so one PUT remains.
    runTask(registrar->sync());
    ASSERT_EQ(puts().size(), 1u);
    const testing::RecordedRequest sent = puts()[0];
    EXPECT_EQ(sent.header("authorization"), "Bearer bearer-1");
    // The keys in the documented order, not merely the same members.
    EXPECT_EQ(sent.body, QByteArray(R"({"device_id":")") + storedId()->toUtf8() +
                             R"(","push_token":"tok-1","device_name":"Test laptop","device_type":"DESKTOP",)"
                             R"("platform_os":"linux","app_version":"2.4.0"})");
    EXPECT_EQ(registrar->lastRegisteredToken(), QStringLiteral("tok-1"));
    EXPECT_TRUE(registrar->followsRefreshes());

    // A refresh with the same token sends nothing; a new one is registered.
    source->refresh(QStringLiteral("tok-1"));
    // An empty refresh reaches registerToken() like any other and is dropped there, so of these
    // three refreshes just "tok-2" makes a request.
    source->refresh(QStringLiteral(""));
    source->refresh(QStringLiteral("tok-2"));
    ASSERT_TRUE(backend.waitForRequestsTo("PUT", kPath, 2));
    // The back end records the request before the registrar has handled the answer, so the state
    // needs a wait of its own.
    ASSERT_TRUE(testing::waitUntil([&] { return registrar->lastRegisteredToken() == QStringLiteral("tok-2"); }));
    EXPECT_EQ(puts().size(), 2u);
    EXPECT_EQ(puts()[1].json()["push_token"], "tok-2");
    // Later syncs subscribe no second time: one refresh, one registration.
    source->token = QStringLiteral("tok-2");
    // This sync sends nothing, as "tok-2" is already registered. Its purpose is to give the
    // registrar a chance to subscribe a second time.
    runTask(registrar->sync());
    source->refresh(QStringLiteral("tok-3"));
    ASSERT_TRUE(backend.waitForRequestsTo("PUT", kPath, 3));
    // The condition never holds, so this waits the full 100 ms. A second subscription would have
    // time to show up as a fourth PUT.
    testing::waitUntil([] { return false; }, std::chrono::milliseconds(100));
    EXPECT_EQ(puts().size(), 3u);
}

TEST_F(PushRegistration, AFailedRegistrationIsTriedAgainOnTheNextSync) {
    // The first PUT gets 500 and the second 204. The client is set to no retries, so each PUT
    // counted below comes from a sync of its own.
    backend.on("PUT", kPath)
        .replySequence({testing::ScriptedResponse::json(500, Json{{"detail", "down"}}), testing::ScriptedResponse::empty(204)});
    source->token = QStringLiteral("tok-1");
    EXPECT_NO_THROW(runTask(registrar->sync()));
    EXPECT_EQ(puts().size(), 1u);
    EXPECT_FALSE(registrar->lastRegisteredToken().has_value());
    // The subscription stands even though the registration failed.
    EXPECT_TRUE(registrar->followsRefreshes());
    runTask(registrar->sync());
    EXPECT_EQ(puts().size(), 2u);
    EXPECT_EQ(registrar->lastRegisteredToken(), QStringLiteral("tok-1"));
    // With the token now recorded, a third sync leaves the count at 2.
    runTask(registrar->sync());
    EXPECT_EQ(puts().size(), 2u);
}

TEST_F(PushRegistration, AFailingSourceOrNoTokenSendsNothing) {
    source->failToken = true;
    EXPECT_NO_THROW(runTask(registrar->sync()));
    // The exception leaves the try block before the subscribing step is reached.
    EXPECT_FALSE(registrar->followsRefreshes()) << "a failed sync makes no subscription";
    source->failToken = false;
    // This sets the optional to hold an empty string rather than clearing it, so it tests the
    // check for emptiness and not the one for a missing token.
    source->token = QString();
    runTask(registrar->sync());
    EXPECT_TRUE(registrar->followsRefreshes());
    EXPECT_TRUE(puts().empty());
    // The id is asked for after registerToken() has turned away empty tokens, so the store is
    // still untouched.
    EXPECT_FALSE(storedId().has_value()) << "no device id is made without a token";
}

TEST_F(PushRegistration, AnUnsupportedSourceIsNeverAskedForItsToken) {
    source->supported = false;
    source->token = QStringLiteral("tok-1");
    runTask(registrar->sync());
    EXPECT_EQ(source->tokenRequests, 0);
    EXPECT_FALSE(registrar->followsRefreshes());
    runTask(registrar->registerToken(QStringLiteral("tok-1")));  // a direct registration still works
    EXPECT_EQ(puts().size(), 1u);
    // A token is registered at this point, so it is the check for push support, not a missing
    // token, that stops the removal.
    runTask(registrar->unregister());
    EXPECT_TRUE(deletes().empty()) << "without push support nothing is removed";
}

TEST_F(PushRegistration, TheDeviceIdIsMadeOnceAndReusedByEveryone) {
    source->token = QStringLiteral("tok-1");
    runTask(registrar->sync());
    ASSERT_TRUE(storedId().has_value());
    // The fixed 4 is the UUID's version digit, and the digit from 8, 9, a or b carries its
    // variant.
    static const QRegularExpression form(
        QStringLiteral("^push-[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"));
    EXPECT_TRUE(form.match(*storedId()).hasMatch()) << storedId()->toStdString();
    const QString id = *storedId();

    runTask(registrar->unregister());
    // Another person signs in on the same installation: a new registrar, same id.
    registrar = makeRegistrar(source);
    source->token = QStringLiteral("tok-other");
    runTask(registrar->sync());
    runTask(registrar->unregister());
    ASSERT_EQ(puts().size(), 2u);
    ASSERT_EQ(deletes().size(), 2u);
    // Two sign-ins made two PUTs and two DELETEs, and all four have to name the one stored id.
    for (const auto& request : puts()) EXPECT_EQ(request.json()["device_id"], id.toStdString());
    for (const auto& request : deletes()) EXPECT_EQ(request.json(), (Json{{"device_id", id.toStdString()}}));
    EXPECT_EQ(storedId(), id);
}

TEST_F(PushRegistration, AnEmptyStoredIdIsReplacedAndAnUnwritableStoreSendsNothing) {
    preferences->setString(QString::fromLatin1(PushTokenRegistrar::kDeviceIdKey), QString());
    const QString made = PushTokenRegistrar::storedDeviceId(*preferences);
    EXPECT_TRUE(made.startsWith(QLatin1String("push-")));
    // "push-" is 5 characters; the UUID without braces is 32 hex digits and 4 hyphens, which makes
    // 36.
    EXPECT_EQ(made.size(), 5 + 36);
    EXPECT_EQ(storedId(), made);

    auto readOnly = std::make_shared<MemoryPreferenceStore>();
    readOnly->setWritable(false);
    // The registrar from SetUp picks this store up through its id lambda, so it need not be built
    // again.
    preferences = readOnly;
    EXPECT_THROW(PushTokenRegistrar::storedDeviceId(*readOnly), std::runtime_error);
    source->token = QStringLiteral("tok-1");
    // storedDeviceId() throws inside registerToken(), which catches it before the gateway is
    // called. That leaves no PUT and no registered token.
    EXPECT_NO_THROW(runTask(registrar->sync()));
    EXPECT_TRUE(puts().empty());
    EXPECT_FALSE(registrar->lastRegisteredToken().has_value());
}

TEST_F(PushRegistration, UnregisterRemovesOnlyARegisteredTokenAndStopsFollowing) {
    runTask(registrar->unregister());
    EXPECT_TRUE(deletes().empty()) << "nothing registered, nothing removed";

    source->token = QStringLiteral("tok-1");
    runTask(registrar->sync());
    runTask(registrar->unregister());
    ASSERT_EQ(deletes().size(), 1u);
    EXPECT_EQ(deletes()[0].header("authorization"), "Bearer bearer-1");
    EXPECT_EQ(deletes()[0].json(), (Json{{"device_id", storedId()->toStdString()}}));
    EXPECT_FALSE(registrar->followsRefreshes());
    EXPECT_FALSE(registrar->lastRegisteredToken().has_value());

    // The source still emits, but the connection is gone, so the wait below should end with the
    // single PUT from the sync.
    source->refresh(QStringLiteral("tok-2"));
    testing::waitUntil([] { return false; }, std::chrono::milliseconds(100));
    EXPECT_EQ(puts().size(), 1u) << "refreshes after logout are not followed";
    // The first removal cleared the registered token, so a repeated one has nothing to send.
    runTask(registrar->unregister());
    EXPECT_EQ(deletes().size(), 1u);
}

TEST_F(PushRegistration, AFailedRemovalRaisesNothingAndForgetsTheToken) {
    // Replaces the 204 from SetUp, so the removal reaches the back end and is refused.
    backend.on("DELETE", kPath).reply(503, Json{{"detail", "later"}});
    source->token = QStringLiteral("tok-1");
    runTask(registrar->sync());
    EXPECT_NO_THROW(runTask(registrar->unregister()));
    EXPECT_EQ(deletes().size(), 1u);
    EXPECT_FALSE(registrar->lastRegisteredToken().has_value());
    // The next sign-in registers the same token again.
    runTask(registrar->sync());
    // One PUT before the failed removal and one after it. Had the token been kept, the second sync
    // would have skipped it as a duplicate and the count would be 1.
    EXPECT_EQ(puts().size(), 2u);
}

TEST_F(PushRegistration, TheDesktopSourceNeverGivesATokenAndDescribesTheClient) {
    const auto desktop = NoPushTokenSource::shared();
    // Compares pointers: both calls have to give the same instance.
    EXPECT_EQ(desktop, NoPushTokenSource::shared());
    EXPECT_FALSE(desktop->isSupported());
    EXPECT_FALSE(runTask(desktop->currentToken()).has_value());
    EXPECT_EQ(desktop->deviceInfo(),
              (PushDeviceInfo{QStringLiteral("Nuvra client"), QStringLiteral("BROWSER"), QStringLiteral("unknown"), QString()}));
    registrar = makeRegistrar(desktop);
    runTask(registrar->sync());
    runTask(registrar->unregister());
    // Counts requests to every path, so neither the sync nor the removal may have contacted the
    // back end at all.
    EXPECT_EQ(backend.requestCount(), 0);
    EXPECT_FALSE(storedId().has_value());
}

}  // namespace
}  // namespace nuvra
