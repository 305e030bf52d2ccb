/*
 * Drives the option service against an in-memory preference store, covering defaults, additions,
 * removals, damaged stored text and store failures. Each test gets a fresh store and service from
 * the fixture and runs the coroutines to completion with runTask(). Stored JSON is inspected
 * directly, or read through a second service on the same store, to separate what was saved from
 * what is only in memory.
 */
#include "modules/laboratory/services/facility_options/lab_facility_options_service.h"

#include "platform/common/preference_store.h"
#include "testing/run_task.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

using testing::runTask;

QStringList codes(const FacilityOptionList& entries) {
    QStringList out;
    for (const auto& entry : entries) out.append(entry.code);
    return out;
}

// The leading colons are needed: inside nuvra, plain testing finds nuvra::testing rather than the
// GoogleTest namespace.
struct LabFacilityOptionsServiceTest : ::testing::Test {
    // Declared before the service, so it is destroyed after it and outlives the opener that
    // returns its address.
    MemoryPreferenceStore store;
    LabFacilityOptionsService service{[this]() -> QCoro::Task<PreferenceStore*> { co_return &store; }};
};

TEST_F(LabFacilityOptionsServiceTest, DefaultsComeInOrderPerList) {
    // Nothing was loaded for "f1", so these lists come from the getters' fallback, not from the
    // store.
    EXPECT_EQ(codes(service.getSampleTypes("f1")), (QStringList{"CONCRETE_CUBE", "CONCRETE_CYLINDER", "SOIL", "WATER", "ASPHALT",
                                                                "STEEL", "AGGREGATE", "BLOCK", "CEMENT"}));
    EXPECT_EQ(codes(service.getContainerTypes("f1")),
              (QStringList{"CUBE_MOLD", "CYLINDER_MOLD", "STERILE_BOTTLE", "PLASTIC_BAG", "CORE_BOX", "SEALED_JAR", "STANDARD"}));
    EXPECT_EQ(codes(service.getStorageConditions("f1")),
              (QStringList{"ROOM_TEMP", "WATER_CURED", "MOIST_CLOSET", "REFRIGERATED", "FREEZER", "DRY_SEALED"}));
    const auto cube = service.getSampleTypes("f1").front();
    EXPECT_TRUE(cube.isDefault);
    EXPECT_EQ(cube.displayName("ar"), QStringLiteral("مكعب خرسانة"));
    // "tr" has no label of its own and gets the English one.
    EXPECT_EQ(cube.displayName("tr"), "Concrete Cube");
}

TEST_F(LabFacilityOptionsServiceTest, AddAppendsOnceAndStoresTheWholeList) {
    QSignalSpy changed(&service, &LabFacilityOptionsService::changed);
    runTask(service.addSampleType("f1", "TILE", "بلاط", "Tile"));
    // The repeated code is ignored although its labels differ; the next call differs in case and
    // counts as new.
    runTask(service.addSampleType("f1", "TILE", "x", "y"));
    runTask(service.addSampleType("f1", "tile", "بلاط", "tile"));
    EXPECT_EQ(changed.count(), 3);  // the load, then two real additions
    const auto types = service.getSampleTypes("f1");
    // Skips the nine built-in entries; additions follow them in the order they were made.
    EXPECT_EQ(codes(types).mid(9), (QStringList{"TILE", "tile"}));
    EXPECT_FALSE(types[9].isDefault);
    EXPECT_EQ(types[9].labelAr, QStringLiteral("بلاط"));

    const auto stored = parseJson(store.getString("lab_facility_sample_types_f1").value_or(QString()).toUtf8());
    ASSERT_TRUE(stored && stored->is_array());
    // Nine defaults plus two additions: the whole list is stored, not just the additions.
    ASSERT_EQ(stored->size(), 11u);
    EXPECT_EQ(stored->at(0).at("is_default"), true);
    EXPECT_EQ(stored->at(9).at("code"), "TILE");
    // Neither the load nor the change of another list writes this key.
    EXPECT_FALSE(store.contains("lab_facility_container_types_f1"));

    // A new service has nothing in memory, so equal codes prove that the list came back from the
    // store. "f2" has no stored key and gets the nine defaults.
    LabFacilityOptionsService later([this]() -> QCoro::Task<PreferenceStore*> { co_return &store; });
    runTask(later.initForFacility("f1"));
    EXPECT_EQ(codes(later.getSampleTypes("f1")), codes(types));
    EXPECT_EQ(codes(later.getSampleTypes("f2")).size(), 9);
}

TEST_F(LabFacilityOptionsServiceTest, RemoveDropsAddedEntriesOnlyByExactCode) {
    runTask(service.addStorageCondition("f1", "OVEN", "فرن", "Oven"));
    // Neither this call nor the next removes anything: the first differs in case, the second names
    // a built-in entry. Six defaults plus "OVEN" make the seven below.
    runTask(service.removeStorageCondition("f1", "oven"));
    runTask(service.removeStorageCondition("f1", "ROOM_TEMP"));
    EXPECT_EQ(codes(service.getStorageConditions("f1")).size(), 7);
    runTask(service.removeStorageCondition("f1", "OVEN"));
    EXPECT_EQ(codes(service.getStorageConditions("f1")),
              (QStringList{"ROOM_TEMP", "WATER_CURED", "MOIST_CLOSET", "REFRIGERATED", "FREEZER", "DRY_SEALED"}));
    // The removal was written too, leaving the six built-in entries in the store.
    EXPECT_EQ(parseJson(store.getString("lab_facility_storage_conditions_f1")->toUtf8())->size(), 6u);
}

TEST_F(LabFacilityOptionsServiceTest, UnreadableStoredTextGivesDefaults) {
    // Three kinds of damage: text that does not parse, valid JSON that is no array, and an array
    // with a stray number. The first two give the defaults; the last keeps its one object.
    store.setString("lab_facility_sample_types_f1", "not json");
    store.setString("lab_facility_container_types_f1", R"({"code":"X"})");
    store.setString("lab_facility_storage_conditions_f1", R"([1,{"code":"ONLY","is_default":"true"}])");
    runTask(service.initForFacility("f1"));
    EXPECT_EQ(codes(service.getSampleTypes("f1")).size(), 9);
    EXPECT_EQ(codes(service.getContainerTypes("f1")).size(), 7);
    const auto conditions = service.getStorageConditions("f1");
    // A readable list replaces the defaults instead of being merged with them.
    EXPECT_EQ(codes(conditions), QStringList{"ONLY"});
    // The stored flag is the string "true", not a JSON true, so the entry does not count as built
    // in.
    EXPECT_FALSE(conditions.front().isDefault);
}

TEST_F(LabFacilityOptionsServiceTest, StoreFailuresReachTheCallerAndKeepTheChange) {
    // Loading still works; only the write at the end of the addition fails.
    store.setWritable(false);
    EXPECT_THROW(runTask(service.addContainerType("f1", "BOX", "صندوق", "Box")), LabOptionsStoreError);
    // The entry was appended before the write was tried and is not rolled back.
    EXPECT_EQ(codes(service.getContainerTypes("f1")).last(), "BOX");

    LabFacilityOptionsService closed([]() -> QCoro::Task<PreferenceStore*> { co_return nullptr; });
    EXPECT_THROW(runTask(closed.initForFacility("f1")), LabOptionsStoreError);
    // The failed load inserted no lists, so the getter still falls back to the defaults.
    EXPECT_EQ(codes(closed.getSampleTypes("f1")).size(), 9);
}

}  // namespace
}  // namespace nuvra::lab
