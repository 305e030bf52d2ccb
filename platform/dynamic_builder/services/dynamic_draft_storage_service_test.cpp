/*
 * Exercises the draft storage over an in-memory store with a hand-driven clock: its keys, the move
 * of the legacy value, damaged and unreadable data, the split by owner, and the order of listing.
 * Each test starts with a new service and the same first owner. Setting the same preference store
 * again stands for a restart, since it drops the drafts in memory and forces a load from the
 * stored text.
 */
#include "platform/dynamic_builder/services/dynamic_draft_storage_service.h"

#include "platform/common/clock.h"
#include "platform/common/preference_store.h"

#include <gtest/gtest.h>

#include <chrono>

namespace nuvra::dynamic_builder {
namespace {

using namespace std::chrono_literals;

// Both owners share a tenant, so what separates their drafts in these tests is the user id.
const DraftOwner dana{QStringLiteral("t1"), QStringLiteral("u1")};
const DraftOwner omar{QStringLiteral("t1"), QStringLiteral("u2")};

// Starts out as published, so that a test can see the save turn the status into draft.
DynamicDefinitionDTO definition(const char* id, const char* type = "LAB_TEST") {
    DynamicDefinitionDTO d;
    d.id = QString::fromLatin1(id);
    d.definitionType = QString::fromLatin1(type);
    d.nameEn = QStringLiteral("Name ") + d.id;
    d.status = DefinitionLifecycleStatus::published;
    return d;
}

// Builds the stored text directly, so that loading can be tested without a save before it. The
// member name can be made to differ from the draft's id.
QString storedText(const DynamicDefinitionDTO& d, const QString& memberName = {}) {
    Json all = Json::object();
    all[toStdString(memberName.isEmpty() ? d.id : memberName)] = d.toJson();
    return QString::fromStdString(all.dump());
}

QStringList idsOf(const QList<DynamicDefinitionDTO>& drafts) {
    QStringList ids;
    for (const auto& d : drafts) ids << d.id;
    return ids;
}

// A value of a type the store cannot read as text.
class UnreadableStore final : public PreferenceStore {
public:
    // A number where text is expected. As contains() says yes to each key, the load finds a value
    // it cannot read and init() returns false.
    QVariant value(const QString&) const override { return QVariant(qint64(7)); }
    bool setValue(const QString&, const QVariant&) override {
        // Counted so that a test can prove no write was even tried.
        ++writes;
        return true;
    }
    bool remove(const QString&) override { return true; }
    bool contains(const QString&) const override { return true; }
    QStringList keys(const QString&) const override { return {}; }
    int writes = 0;
};

class DraftStorage : public ::testing::Test {
protected:
    void SetUp() override {
        DynamicDraftStorageService::resetForTesting();
        service().setPreferenceStore(prefs);
        service().setClock(&clock);
        service().switchOwner(dana);
    }
    // The service holds a bare pointer to the fixture's clock, so it has to go before the fixture
    // does.
    void TearDown() override { DynamicDraftStorageService::resetForTesting(); }
    static DynamicDraftStorageService& service() { return DynamicDraftStorageService::instance(); }

    std::shared_ptr<MemoryPreferenceStore> prefs = std::make_shared<MemoryPreferenceStore>();
    ManualClock clock;
    const QString key = DynamicDraftStorageService::ownerKey(dana);
    const QString legacy = DynamicDraftStorageService::legacyStorageKey();
};

TEST_F(DraftStorage, KeysNameTheApplicationTenantAndUser) {
    EXPECT_EQ(DynamicDraftStorageService::effectiveStorageKey(), "nuvra_dynamic_drafts_unified_v1");
    EXPECT_EQ(key, "nuvra_dynamic_drafts_unified_v1.t1.u1");
    // The slash inside the tenant id comes out as %2F.
    EXPECT_EQ(DynamicDraftStorageService::ownerKey({"t/1", "u.2"}), "nuvra_dynamic_drafts_unified_v1.t%2F1.u.2");
}

TEST_F(DraftStorage, LegacyValueMovesIntoTheFirstOwnerOnce) {
    prefs->setString(legacy, storedText(definition("old")));
    EXPECT_EQ(idsOf(service().getDrafts("LAB_TEST")), QStringList{"old"});
    EXPECT_FALSE(prefs->contains(legacy));
    EXPECT_TRUE(prefs->contains(key));

    // The first load removed the legacy value, so the second owner finds nothing to take over.
    service().switchOwner(omar);
    EXPECT_TRUE(service().getDrafts("LAB_TEST").isEmpty());
}

TEST_F(DraftStorage, EmptyLegacyValueIsOnlyRemoved) {
    prefs->setString(legacy, QString());
    EXPECT_TRUE(service().getDrafts("LAB_TEST").isEmpty());
    // An empty legacy value is still present as a key; the load removes it without creating one
    // for the owner.
    EXPECT_FALSE(prefs->contains(legacy));
    EXPECT_FALSE(prefs->contains(key));
}

TEST_F(DraftStorage, BothKeysReadOnlyTheCurrentOneAndKeepTheLegacy) {
    prefs->setString(legacy, storedText(definition("old")));
    prefs->setString(key, storedText(definition("new")));
    EXPECT_EQ(idsOf(service().getDrafts("LAB_TEST")), QStringList{"new"});
    // The owner's key exists already, so the move is not tried and the legacy value stays where it
    // is.
    EXPECT_TRUE(prefs->contains(legacy));
}

TEST_F(DraftStorage, CorruptTextLoadsEmptyAndIsReplacedByTheNextWrite) {
    // Text that does not parse, an array and a bare string: none of them is an object, so each
    // loads as an empty set that the save may replace.
    for (const char* text : {"{not json", "[1,2]", "\"text\""}) {
        // Clears the loaded flag left by the round before; without this the new text would not be
        // read.
        service().setPreferenceStore(prefs);
        prefs->setString(key, QString::fromLatin1(text));
        EXPECT_TRUE(service().getDrafts("LAB_TEST").isEmpty()) << text;
        EXPECT_TRUE(service().isLoaded());
        service().saveDraft(definition("a"));
        EXPECT_TRUE(parseJson(prefs->getString(key)->toStdString())->contains("a")) << text;
    }
}

TEST_F(DraftStorage, UnreadableValueIsNeverOverwrittenAndTheLoadIsRetried) {
    auto unreadable = std::make_shared<UnreadableStore>();
    service().setPreferenceStore(unreadable);
    EXPECT_TRUE(service().getDrafts("LAB_TEST").isEmpty());
    EXPECT_FALSE(service().isLoaded());
    EXPECT_THROW(service().saveDraft(definition("a")), DraftStorageError);
    EXPECT_THROW(service().deleteDraft("a"), DraftStorageError);
    // Both calls throw at the failed load, before they reach the store.
    EXPECT_EQ(unreadable->writes, 0);

    service().setPreferenceStore(prefs);
    prefs->setString(key, storedText(definition("kept")));
    // The save loads the stored set first, so "kept" and "a" are both listed afterwards.
    service().saveDraft(definition("a"));
    EXPECT_EQ(idsOf(service().getDrafts("LAB_TEST")).size(), 2);
}

TEST_F(DraftStorage, SavingBeforeAnyListingKeepsTheDraftsOfEarlierRuns) {
    prefs->setString(key, storedText(definition("earlier")));
    // No listing came before this, so the save itself has to load "earlier"; otherwise the rewrite
    // of the full set would lose it.
    service().saveDraft(definition("now"));
    service().setPreferenceStore(prefs);  // a later run
    EXPECT_EQ(idsOf(service().getDrafts("LAB_TEST")).size(), 2);
}

TEST_F(DraftStorage, DraftsAreListedPerOwner) {
    service().saveDraft(definition("dana"));
    service().switchOwner(omar);
    EXPECT_TRUE(service().getDrafts("LAB_TEST").isEmpty());
    service().saveDraft(definition("omar"));
    service().switchOwner(dana);
    EXPECT_EQ(idsOf(service().getDrafts("LAB_TEST")), QStringList{"dana"});
    service().switchOwner({});
    EXPECT_EQ(service().owner(), DraftOwner{});
}

TEST_F(DraftStorage, MemberIsLoadedUnderItsInnerIdAndWrittenBackUnderIt) {
    prefs->setString(key, storedText(definition("inner"), QStringLiteral("outer")));
    EXPECT_EQ(idsOf(service().getDrafts("LAB_TEST")), QStringList{"inner"});
    // Deleting an unknown id still writes the set, which here replaces the member "outer" by
    // "inner".
    service().deleteDraft("none");
    const Json stored = *parseJson(prefs->getString(key)->toStdString());
    EXPECT_TRUE(stored.contains("inner"));
    EXPECT_FALSE(stored.contains("outer"));
}

TEST_F(DraftStorage, UnreadableMembersAreSkippedAlone) {
    // One good draft stands beside an array, which is skipped as no object, and a draft whose
    // version is a word, which fails to convert. Neither may take the good one down with it.
    Json all = Json::object();
    all["good"] = definition("good").toJson();
    all["list"] = Json::array();
    Json bad = definition("bad").toJson();
    bad["definition_version"] = "three";
    all["bad"] = bad;
    prefs->setString(key, QString::fromStdString(all.dump()));
    EXPECT_EQ(idsOf(service().getDrafts("LAB_TEST")), QStringList{"good"});
}

TEST_F(DraftStorage, NewestFirstSavedAsDraftWithTheTimeOfTheSave) {
    service().saveDraft(definition("a"));
    clock.advance(1s);
    service().saveDraft(definition("b"));
    clock.advance(1s);
    // The second save of "a" replaces the first and is stamped 2 s after the start, against 1 s
    // for "b", so "a" moves to the front without a second entry.
    service().saveDraft(definition("a"));
    const auto drafts = service().getDrafts("LAB_TEST");
    EXPECT_EQ(idsOf(drafts), (QStringList{"a", "b"}));
    EXPECT_EQ(drafts.front().status, DefinitionLifecycleStatus::draft);
    // The save keeps local time, but QDateTime compares the moment, so the clock's zone makes no
    // difference.
    EXPECT_EQ(drafts.front().updatedAt, clock.now());
}

TEST_F(DraftStorage, TypeMustMatchExactly) {
    service().saveDraft(definition("a", "LAB_TEST"));
    EXPECT_TRUE(service().getDrafts("lab_test").isEmpty());
    EXPECT_TRUE(service().getDrafts("GENERIC").isEmpty());
    EXPECT_EQ(service().getDrafts("LAB_TEST").size(), 1);
}

TEST_F(DraftStorage, RefusedWriteFailsAndKeepsTheDraftInMemory) {
    prefs->setWritable(false);
    EXPECT_THROW(service().saveDraft(definition("a")), DraftStorageError);
    // Still listed, because the draft enters the hash before the write is tried.
    EXPECT_EQ(service().getDrafts("LAB_TEST").size(), 1);
    prefs->setWritable(true);
    // Used only to cause a write: the whole set goes out and carries "a" with it.
    service().deleteDraft("none");
    EXPECT_TRUE(parseJson(prefs->getString(key)->toStdString())->contains("a"));
}

}  // namespace
}  // namespace nuvra::dynamic_builder
