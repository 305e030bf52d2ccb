/*
 * Tests the attachments capability through its public interface: numbering of added requirements,
 * deletion, tolerance for a capability entry that is no object, defaults, rejected kinds and key
 * order. Most cases build their data by chaining the value-returning edits from an empty
 * capability, so no fixture or shared state is needed.
 */
#include "platform/dynamic_builder/models/capabilities/attachments_capability_dto.h"

#include "platform/dynamic_builder/models/json_reading.h"

#include <gtest/gtest.h>

namespace nuvra::dynamic_builder {
namespace {

// Reduces a capability to its ids in list order, so one comparison checks both numbering and
// position.
QStringList idsOf(const AttachmentsCapabilityDTO& capability) {
    QStringList ids;
    for (const auto& r : capability.requirements) ids << r.requirementId;
    return ids;
}

TEST(AttachmentsCapability, AddGivesMandatoryRequirementNumberedAfterTheHighestId) {
    const auto first = AttachmentsCapabilityDTO{}.withAddedRequirement();
    ASSERT_EQ(first.requirements.size(), 1);
    const auto& r = first.requirements.front();
    EXPECT_EQ(r.requirementId, "req_1");
    EXPECT_EQ(r.titleAr, QStringLiteral("مستند مطلوب 1"));
    EXPECT_EQ(r.titleEn, "Required Document 1");
    EXPECT_TRUE(r.isRequired);
    // withAddedRequirement sets neither extensions nor size, so these two checks pin the defaults
    // of the record itself.
    EXPECT_EQ(r.allowedExtensions, (QStringList{"pdf", "png", "jpg", "jpeg"}));
    EXPECT_EQ(r.maxFileSizeMb, 10);

    // Adding twice, deleting the first and adding again never reuses an id.
    const auto again = first.withAddedRequirement().withoutRequirement(0).withAddedRequirement();
    // req_1 and req_2 exist, req_1 is removed, and the highest left is 2, so the next id is req_3.
    // Numbering by list size would have given a second req_2.
    EXPECT_EQ(idsOf(again), (QStringList{"req_2", "req_3"}));
    // Removing the entry at index 1 takes away req_3; the highest left is then 2, so the added one
    // is numbered 3 again.
    const auto deletedLast = again.withoutRequirement(1).withAddedRequirement();
    EXPECT_EQ(idsOf(deletedLast), (QStringList{"req_2", "req_3"}));
}

TEST(AttachmentsCapability, DeleteOutsideTheListChangesNothing) {
    const auto one = AttachmentsCapabilityDTO{}.withAddedRequirement();
    // Index 1 is one past the end of a single-element list, the nearest invalid value above; -1 is
    // the nearest below.
    EXPECT_EQ(one.withoutRequirement(1), one);
    EXPECT_EQ(one.withoutRequirement(-1), one);
    EXPECT_TRUE(one.withoutRequirement(0).requirements.isEmpty());
}

TEST(AttachmentsCapability, EntryThatIsNoObjectReadsAsNone) {
    // The null entry is not stored, so that round covers a missing key; the explicit null has its
    // own check after the loop.
    for (const Json& entry : {Json(), Json::array({Json{{"requirement_id", "x"}}}), Json("text")}) {
        Json capabilities = Json::object();
        if (!entry.is_null()) capabilities["attachments"] = entry;
        EXPECT_TRUE(AttachmentsCapabilityDTO::fromCapabilities(capabilities).requirements.isEmpty()) << entry.dump();
    }
    EXPECT_TRUE(AttachmentsCapabilityDTO::fromCapabilities(Json{{"attachments", nullptr}}).requirements.isEmpty());
}

TEST(AttachmentsCapability, ReadsDefaultsAndKeepsAnEmptyExtensionList) {
    // The first record leaves out most keys to show the defaults, while the second sets an empty
    // list and a size to show that present values win.
    const auto capability = AttachmentsCapabilityDTO::fromJson(
        Json{{"requirements", Json::array({Json{{"requirement_id", 7}, {"title_en", "Permit"}},
                                           Json{{"allowed_extensions", Json::array()}, {"max_file_size_mb", 3}}})}});
    ASSERT_EQ(capability.requirements.size(), 2);
    // A numeric id is accepted and read as its text.
    EXPECT_EQ(capability.requirements[0].requirementId, "7");
    EXPECT_EQ(capability.requirements[0].allowedExtensions, (QStringList{"pdf", "png", "jpg", "jpeg"}));
    EXPECT_EQ(capability.requirements[0].maxFileSizeMb, 10);
    EXPECT_FALSE(capability.requirements[0].isRequired);
    EXPECT_TRUE(capability.requirements[1].allowedExtensions.isEmpty());
    EXPECT_EQ(capability.requirements[1].maxFileSizeMb, 3);
    // The round trip covers both records, so the empty list has to survive writing and must not
    // come back as the default four.
    EXPECT_EQ(AttachmentsCapabilityDTO::fromJson(capability.toJson()), capability);
}

TEST(AttachmentsCapability, WrongKindsFailTheRead) {
    // One wrong kind per case: a text for a flag, a text for a list, a fraction for a whole
    // number, and a list element that is no object.
    const Json cases[] = {
        Json{{"requirements", Json::array({Json{{"is_required", "yes"}}})}},
        Json{{"requirements", Json::array({Json{{"allowed_extensions", "pdf"}}})}},
        Json{{"requirements", Json::array({Json{{"max_file_size_mb", 2.5}}})}},
        Json{{"requirements", Json::array({Json("not an object")})}},
    };
    for (const Json& json : cases) EXPECT_THROW(AttachmentsCapabilityDTO::fromJson(json), JsonTypeError) << json.dump();
}

TEST(AttachmentsCapability, WritesEveryKeyInOrder) {
    // Taken by value, since toJson() returns a temporary that is gone after this statement. The
    // order check relies on Json keeping insertion order; sorted keys would put allowed_extensions
    // first.
    const Json json = AttachmentsCapabilityDTO{}.withAddedRequirement().toJson()["requirements"][0];
    QStringList keys;
    for (const auto& [key, value] : json.items()) keys << QString::fromStdString(key);
    EXPECT_EQ(keys, (QStringList{"requirement_id", "title_ar", "title_en", "description", "is_required", "allowed_extensions",
                                 "max_file_size_mb"}));
}

}  // namespace
}  // namespace nuvra::dynamic_builder
