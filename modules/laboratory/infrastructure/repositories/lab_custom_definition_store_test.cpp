/*
 * Checks the custom definition store mainly through the catalog repository. An online repository
 * talks to a local test backend to save, publish and remove versions; an offline one points at a
 * closed port, so its listing fails without an answer and shows the local list instead. The
 * fixture keeps the preferences and a count of store openings, which lets the tests compare what
 * is in memory with what was written. Identity runtime and store are process-wide, so both are
 * reset around each test, the runtime before the store that follows it.
 */
#include "modules/laboratory/infrastructure/repositories/lab_custom_definition_store.h"

#include "modules/laboratory/contracts/common/lab_json_fields.h"
#include "modules/laboratory/infrastructure/repositories/api_lab_catalog_repository.h"
#include "modules/laboratory/infrastructure/repositories/lab_repository_test_support.h"
#include "platform/common/preference_store.h"
#include "platform/common/secure_store.h"
#include "platform/identity/platform_identity_runtime.h"

#include <gtest/gtest.h>

#include <chrono>

namespace nuvra::lab {
namespace {

using namespace std::chrono_literals;
using namespace test;

using test::paths::kCatalog;
const QString kDraftPath = kCatalog + "definitions/draft/";

// The shape of a server answer, with the id under "uuid". The stored copy has it under "id", which
// is the key storedIds reads.
Json version(const char* id, const char* code) {
    return Json{{"uuid", id}, {"test_definition_id", code}, {"name_en", code}, {"version_status", "DRAFT"}};
}

LabTestVersionDTO draft(const char* id, const char* code) {
    LabTestVersionDTO made;
    made.id = id;
    made.testDefinitionId = code;
    made.nameEn = code;
    return made;
}

// Keeps the order, so comparisons also check which version comes first.
QStringList idsOf(const std::vector<LabTestVersionDTO>& versions) {
    QStringList ids;
    for (const auto& entry : versions) ids << entry.id;
    return ids;
}

// A free coroutine: the task must not refer to the opener that made it.
QCoro::Task<std::shared_ptr<PreferenceStore>> openAfter(std::shared_ptr<MemoryPreferenceStore> store, std::shared_ptr<int> opens,
                                                        std::chrono::milliseconds delay) {
    // Counted before the delay, so an opening that the store gives up on is counted too.
    ++*opens;
    if (delay > 0ms) co_await SystemClock::instance().sleep(delay);
    co_return store;
}

class CustomDefinitionStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        backend.start();
        IdentityRuntimeDependencies identity;
        identity.secureStore = std::make_shared<MemorySecureStore>();
        identity.preferences = std::make_shared<MemoryPreferenceStore>();
        PlatformIdentityRuntime::resetForTesting(identity);
        // The user must be signed in before the store is built, because the store asks for the
        // active user in its constructor.
        runtime().setActiveUserId(QStringLiteral("user-a"));
        resetStore();
    }

    void TearDown() override {
        // Late openers and background saves end before the next test.
        testing::waitUntil([] { return false; }, settle);
        // The store goes first, replaced by one that follows no identity, so none is still
        // connected to the runtime when that is replaced.
        LabCustomDefinitionStore::resetForTesting();
        PlatformIdentityRuntime::resetForTesting();
    }

    // Acts like a restart of the process: the new store starts with empty memory, while prefs and
    // opens carry over. The delay is how long an opening takes.
    void resetStore(std::chrono::milliseconds delay = 0ms) {
        LabCustomDefinitionStore::Dependencies dependencies;
        // Captures copies of the shared pointers, not the fixture, so a late opening does not
        // depend on the test object.
        dependencies.openStore = [store = prefs, opens = opens, delay] { return openAfter(store, opens, delay); };
        dependencies.identity = &runtime();
        LabCustomDefinitionStore::resetForTesting(std::move(dependencies));
    }

    static PlatformIdentityRuntime& runtime() { return PlatformIdentityRuntime::instance(); }

    // Writes past the store, straight into the preferences; a store that has already loaded does
    // not see it.
    void storeFor(const QString& user, const QString& text) {
        prefs->setString(LabCustomDefinitionStore::storageKey(user), text);
    }
    // Nothing stored and text that does not parse both give nullopt.
    std::optional<Json> storedFor(const QString& user) const {
        const auto text = prefs->getString(LabCustomDefinitionStore::storageKey(user));
        if (!text) return std::nullopt;
        return parseJson(text->toUtf8());
    }
    // An absent user, an absent tenant and an empty list all give an empty result, so a check for
    // empty does not tell them apart.
    QStringList storedIds(const QString& user, const char* tenant) const {
        QStringList ids;
        const auto stored = storedFor(user);
        if (!stored || !stored->contains(tenant)) return ids;
        for (const Json& entry : stored->at(tenant)) ids << fromJsonText(entry.at("id"));
        return ids;
    }
    static QString fromJsonText(const Json& value) { return QString::fromStdString(value.get<std::string>()); }

    ApiLabCatalogRepository online() { return ApiLabCatalogRepository(test::clientFor(backend)); }
    static ApiLabCatalogRepository offline() { return ApiLabCatalogRepository(test::clientForClosedPort()); }

    // The tenant's local list as the listing's fallback gives it; empty
    // when the failure is raised instead.
    QStringList fallbackIds(const char* tenant = "ten-1") {
        auto repo = offline();
        try {
            return idsOf(runTask(repo.fetchDefinitions(QString::fromLatin1(tenant))));
        } catch (const LabDomainRuleException&) {
            // Reached when there is no local list to show. An exception of another type is not
            // caught and fails the test.
            return {};
        }
    }

    // The backend echoes the same id and code, so the version put into the store matches the draft
    // that was sent.
    void saveDraft(const char* id, const char* code) {
        backend.on("POST", kDraftPath).reply(200, envelope(version(id, code)));
        auto repo = online();
        runTask(repo.saveDraftDefinition(draft(id, code), "ten-1"));
    }

    testing::TestBackend backend;
    std::shared_ptr<MemoryPreferenceStore> prefs = std::make_shared<MemoryPreferenceStore>();
    std::shared_ptr<int> opens = std::make_shared<int>(0);
    // How long TearDown keeps waiting for leftover work. A test with a slow opener must raise it
    // above that delay.
    std::chrono::milliseconds settle = 50ms;
};

// v2 stands before v1, so a load that sorted or reversed the list would be noticed.
const char* const kTwoStored = R"({"ten-1":[{"id":"v2","test_definition_id":"B"},{"id":"v1","test_definition_id":"A"}],
                                   "ten-2":[{"id":"x1","test_definition_id":"X"}]})";

TEST_F(CustomDefinitionStoreTest, TheStoredCopyIsLoadedOncePerProcess) {
    storeFor("user-a", QString::fromLatin1(kTwoStored));
    EXPECT_EQ(fallbackIds(), (QStringList{"v2", "v1"}));
    EXPECT_EQ(fallbackIds("ten-2"), QStringList{"x1"});
    EXPECT_EQ(fallbackIds("ten-3"), QStringList{});
    // Three tenants were asked for, one of them unknown, yet the preferences were opened once: a
    // load reads the lists of all tenants.
    EXPECT_EQ(*opens, 1);

    // The stored text is changed behind the store's back; the old list and the unchanged count
    // show that the second look came from memory.
    storeFor("user-a", R"({"ten-1":[{"id":"changed"}]})");
    EXPECT_EQ(fallbackIds(), (QStringList{"v2", "v1"}));
    EXPECT_EQ(*opens, 1);
}

TEST_F(CustomDefinitionStoreTest, OnlyAFailureWithoutAnAnswerFallsBack) {
    storeFor("user-a", QString::fromLatin1(kTwoStored));
    const QString listing = kCatalog + "definitions/";
    auto repo = online();
    backend.on("GET", listing).reply(200, envelope(Json::array({version("s1", "S")})));
    EXPECT_EQ(idsOf(runTask(repo.fetchDefinitions("ten-1"))), QStringList{"s1"});

    // An answer that cannot be read has no HTTP status either.
    backend.on("GET", listing).reply(200, envelope(Json{{"results", Json::array()}}));
    EXPECT_EQ(idsOf(runTask(repo.fetchDefinitions("ten-1"))), (QStringList{"v2", "v1"}));

    struct Refusal {
        int status;
        std::function<void(const std::exception_ptr&)> check;
    };
    // Pairs each status with the exception it must become. ten-1 has local versions all the while,
    // so a failure that gets out shows that a refusal with a status does not fall back.
    const std::vector<Refusal> refusals{
        {400, [](auto f) { expectLabFailure<LabValidationException>(f, "BAD", "bad"); }},
        {401, [](auto f) { expectLabFailure<LabPermissionDeniedException>(f, "BAD", "bad"); }},
        {403, [](auto f) { expectLabFailure<LabPermissionDeniedException>(f, "BAD", "bad"); }},
        {404, [](auto f) { expectLabFailure<LabNotFoundException>(f, "BAD", "bad"); }},
        {409, [](auto f) { expectLabFailure<LabDomainRuleException>(f, "BAD", "bad"); }},
        {500, [](auto f) { expectLabFailure<LabDomainRuleException>(f, "BAD", "bad"); }},
    };
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.status);
        backend.on("GET", listing).reply(refusal.status, errorBody("BAD", "bad"));
        refusal.check(failureOf(repo.fetchDefinitions("ten-1")));
    }

    // Nothing stored for the tenant: the failure itself.
    auto down = offline();
    const auto failure = failureOf(down.fetchDefinitions("ten-9"));
    ASSERT_TRUE(failure);
    EXPECT_THROW(std::rethrow_exception(failure), LabDomainRuleException);
}

TEST_F(CustomDefinitionStoreTest, ObtainingTheStoreIsBoundedOnLoadAndSave) {
    storeFor("user-a", QString::fromLatin1(kTwoStored));
    // 400 ms is well over the store's limit of 150 ms, so both the load and the save give up
    // before the opener answers.
    resetStore(400ms);
    // Outlasts the 400 ms sleep of an opener that is still running after the store gave up on it.
    settle = 450ms;
    // The load gave up: nothing local, and it is not tried again.
    EXPECT_EQ(fallbackIds(), QStringList{});
    EXPECT_EQ(fallbackIds(), QStringList{});
    EXPECT_EQ(*opens, 1);

    // The save gives up too; the saved version stays in memory only.
    saveDraft("n1", "N");
    // The load is not repeated, so only the save opens the preferences: 1 + 1 = 2.
    EXPECT_EQ(*opens, 2);
    EXPECT_EQ(fallbackIds(), QStringList{"n1"});
    // Read directly from the preferences: the save never got a store, so the old text is still
    // there without n1.
    EXPECT_EQ(storedIds("user-a", "ten-1"), (QStringList{"v2", "v1"}));
}

TEST_F(CustomDefinitionStoreTest, ChangesMergeIntoTheListAndTheStoredCopy) {
    auto repo = online();
    saveDraft("v1", "A");
    saveDraft("v2", "B");
    saveDraft("v1", "A");  // saved again: moves to the front, once
    EXPECT_EQ(fallbackIds(), (QStringList{"v1", "v2"}));

    backend.on("POST", kCatalog + "versions/v2/publish/").reply(200, envelope(version("v2", "B")));
    runTask(repo.publishDraftDefinition("ten-1", "v2"));
    EXPECT_EQ(fallbackIds(), (QStringList{"v1", "v2"})) << "a known version keeps its place";
    backend.on("POST", kCatalog + "versions/v3/publish/").reply(200, envelope(version("v3", "A")));
    runTask(repo.publishDraftDefinition("ten-1", "v3"));
    EXPECT_EQ(fallbackIds(), (QStringList{"v3", "v1", "v2"}));
    EXPECT_EQ(storedIds("user-a", "ten-1"), (QStringList{"v3", "v1", "v2"}));

    // A definition code removes every version of that definition.
    backend.on("POST", kCatalog + "definitions/A/deprecate/").reply(200, envelope(Json::object()));
    // v3 and v1 both have the code A, so [v3, v1, v2] shrinks to [v2].
    runTask(repo.deprecateDefinition("A", "ten-1"));
    EXPECT_EQ(fallbackIds(), QStringList{"v2"});
    EXPECT_EQ(storedIds("user-a", "ten-1"), QStringList{"v2"});

    saveDraft("v4", "C");
    backend.on("POST", kCatalog + "definitions/v4/rename/").reply(200, envelope(Json::object()));
    // A rename drops the local entry, matched here by the version id v4 and not by a code: the
    // stored list goes from [v4, v2] back to [v2].
    runTask(repo.renameDefinition("v4", "a", "b", "ten-1"));
    EXPECT_EQ(storedIds("user-a", "ten-1"), QStringList{"v2"});

    backend.on("DELETE", kCatalog + "definitions/B/").reply(200, envelope(Json::object()));
    // The code B matches v2, the last entry left. Memory is empty as soon as the call returns, so
    // it is checked at once, while the stored copy is waited for.
    runTask(repo.deleteDefinition("B", std::nullopt, "ten-1"));
    EXPECT_EQ(fallbackIds(), QStringList{});
    // The delete's save runs in the background.
    EXPECT_TRUE(testing::waitUntil([&] { return storedIds("user-a", "ten-1").isEmpty(); }, 2s));
}

TEST_F(CustomDefinitionStoreTest, AFailedCallLeavesTheStoreAlone) {
    saveDraft("v1", "A");
    auto repo = online();
    backend.on("POST", kDraftPath).reply(400, errorBody("INVALID_DRAFT", "no parameters"));
    EXPECT_TRUE(failureOf(repo.saveDraftDefinition(draft("v2", "B"), "ten-1")));
    backend.on("POST", kCatalog + "definitions/v1/deprecate/").reply(409, errorBody("IN_USE", "in use"));
    EXPECT_TRUE(failureOf(repo.deprecateDefinition("v1", "ten-1")));
    // An answer a save cannot read.
    backend.on("POST", kCatalog + "versions/v1/publish/").reply(200, envelope(Json::array()));
    EXPECT_TRUE(failureOf(repo.publishDraftDefinition("ten-1", "v1")));
    // After a refused save, a refused deprecation and an unreadable publish answer, v2 was not
    // added and v1 was not removed, neither in memory nor in the preferences.
    EXPECT_EQ(fallbackIds(), QStringList{"v1"});
    EXPECT_EQ(storedIds("user-a", "ten-1"), QStringList{"v1"});
}

TEST_F(CustomDefinitionStoreTest, ARefusedWriteKeepsTheListInMemory) {
    prefs->setWritable(false);
    saveDraft("v1", "A");
    EXPECT_EQ(fallbackIds(), QStringList{"v1"});
    // There was no earlier copy, so after the refused write nothing is stored at all.
    EXPECT_FALSE(storedFor("user-a"));
}

TEST_F(CustomDefinitionStoreTest, EachUserSeesOnlyTheirOwnLists) {
    saveDraft("a1", "A");
    // The switch clears the memory at once, so a1 is gone from view although it stays stored under
    // user-a's key.
    runtime().setActiveUserId(QStringLiteral("user-b"));
    EXPECT_EQ(fallbackIds(), QStringList{});
    saveDraft("b1", "B");
    // Saving for user-b wrote under another key and left user-a's list as it was.
    EXPECT_EQ(storedIds("user-a", "ten-1"), QStringList{"a1"});
    EXPECT_EQ(storedIds("user-b", "ten-1"), QStringList{"b1"});

    // Signed out: nothing shown and nothing kept.
    runtime().setActiveUserId(QString());
    EXPECT_EQ(fallbackIds(), QStringList{});
    // The call to the server succeeds, but with no user the store ends the change before editing
    // its map.
    saveDraft("n1", "N");
    EXPECT_EQ(fallbackIds(), QStringList{});

    runtime().setActiveUserId(QStringLiteral("user-a"));
    // The memory was cleared by the switches, so a1 can only have come from the stored copy.
    EXPECT_EQ(fallbackIds(), QStringList{"a1"});
}

TEST_F(CustomDefinitionStoreTest, AStoredValueThatIsNotAnObjectIsOverwrittenByTheNextSave) {
    // In turn: JSON that is not an object, text that does not parse, a tenant whose value is not
    // an array, and a list whose entry is not an object.
    const std::vector<const char*> badValues{"[1,2]", "not json", R"({"ten-1":{"id":"v1"}})", R"({"ten-1":[7]})"};
    for (const char* bad : badValues) {
        SCOPED_TRACE(bad);
        storeFor("user-a", QString::fromLatin1(bad));
        // A new store is needed for each value, as one that has tried its load would not read the
        // preferences again.
        resetStore();
        EXPECT_EQ(fallbackIds(), QStringList{});
        saveDraft("v1", "A");
        // The save writes the whole map from memory, so nothing of the bad value is left.
        EXPECT_EQ(storedIds("user-a", "ten-1"), QStringList{"v1"});
    }
}

}  // namespace
}  // namespace nuvra::lab
