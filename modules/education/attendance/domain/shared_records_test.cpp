/*
 * Feeds small JSON texts to the record readers and checks either the resulting fields or the
 * thrown FormatError. Most of the readers are lenient about missing members and fill in defaults,
 * while the NFC copy demands each of its four texts. The cases also fix which wrong kinds are
 * converted, which are ignored and which are refused.
 */
#include "modules/education/attendance/domain/accessible_facility.h"
#include "modules/education/attendance/domain/claim_request_item.h"
#include "modules/education/attendance/domain/excuse_request_item.h"
#include "modules/education/attendance/domain/facility_room_model.h"
#include "modules/education/attendance/domain/nfc_copy.h"
#include "modules/education/attendance/domain/schedule_slot_model.h"
#include "platform/attendance_crypto/attendance_errors.h"

#include <gtest/gtest.h>

namespace nuvra::attendance {
namespace {

Json parse(const char* text) { return Json::parse(text); }

// Each case carries its own check because the cases look at different members. The second table
// holds inputs that must throw instead of falling back to a default.
TEST(ScheduleSlotReading, Cases) {
    struct Case {
        const char* json;
        std::function<void(const ScheduleSlotModel&)> check;
    };
    const Case cases[] = {
        {"{}",
         [](const auto& s) {
             // An empty object shows the defaults of a slot read from JSON. The study and lecture
             // types are set by the reader itself; a slot made without it has them empty.
             EXPECT_EQ(s.studyType, "MORNING");
             EXPECT_EQ(s.lectureType, "THEORY");
             EXPECT_EQ(s.weeklyHours, 2.0);
             EXPECT_EQ(s.periodNumber, 1);
             EXPECT_EQ(s.dayOfWeek, 0);
             EXPECT_FALSE(s.stage);
             EXPECT_FALSE(s.roomId);
             // With no times given, the label comes from the default period number 1.
             EXPECT_EQ(s.timeRange(), "P1");
         }},
        {R"({"starts_at":"08:30","ends_at":"","period_number":3})", [](const auto& s) { EXPECT_EQ(s.timeRange(), "P3"); }},
        {R"({"starts_at":"08:30","ends_at":"10:00"})", [](const auto& s) { EXPECT_EQ(s.timeRange(), "08:30 - 10:00"); }},
        {R"({"group_code":null,"group_label":"B"})", [](const auto& s) { EXPECT_EQ(s.groupLabel, "B"); }},
        {R"({"group_code":"A","group_label":"B"})", [](const auto& s) { EXPECT_EQ(s.groupLabel, "A"); }},
        {R"({"updated_recently":false,"recently_updated":true})", [](const auto& s) { EXPECT_TRUE(s.updatedRecently); }},
        {R"({"updated_recently":"true","is_today":1})",
         [](const auto& s) {
             // The string "true" and the number 1 are not taken as true, and they do not throw
             // either.
             EXPECT_FALSE(s.updatedRecently);
             EXPECT_FALSE(s.isToday);
         }},
        {R"({"weekly_hours":1.5})", [](const auto& s) { EXPECT_EQ(s.weeklyHours, 1.5); }},
        {R"({"stage":2.9,"day_of_week":-0.5})",
         [](const auto& s) {
             // Fractions are cut towards zero, not rounded: 2.9 gives 2, and -0.5 gives 0 rather
             // than -1.
             EXPECT_EQ(s.stage, 2);
             EXPECT_EQ(s.dayOfWeek, 0);
         }},
        {R"({"id":7,"section_code":true,"room_id":12})",
         [](const auto& s) {
             // Text members accept numbers and booleans and keep them as their written form, so an
             // id sent as 7 is read as "7".
             EXPECT_EQ(s.id, "7");
             EXPECT_EQ(s.sectionCode, "true");
             EXPECT_EQ(s.roomId, "12");
         }},
        {R"({"instructor_person_uuid":null,"instructor_person_id":"p-2"})",
         [](const auto& s) { EXPECT_EQ(s.instructorPersonId, "p-2"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        c.check(ScheduleSlotModel::fromJson(parse(c.json)));
    }
    // Number members do not convert in the other direction: a string, a boolean or a list in their
    // place throws, even when the string holds digits.
    for (const char* unreadable :
         {R"({"stage":"2"})", R"({"weekly_hours":"2"})", R"({"period_number":true})", R"({"today_present_count":[]})"}) {
        SCOPED_TRACE(unreadable);
        EXPECT_THROW(ScheduleSlotModel::fromJson(parse(unreadable)), FormatError);
    }
}

// "kind" stands in when "room_kind" is missing, and "room_kind" wins when both are present. A
// missing capacity gives 40, but the string "40" throws.
TEST(FacilityRoomReading, KindAndCapacity) {
    const FacilityRoomModel lab = FacilityRoomModel::fromJson(parse(R"({"kind":"LAB","code":"L1"})"));
    EXPECT_EQ(lab.roomKind, "LAB");
    EXPECT_EQ(lab.capacity, 40);
    EXPECT_EQ(FacilityRoomModel::fromJson(parse(R"({"room_kind":"WORKSHOP","kind":"LAB","capacity":12})")).roomKind, "WORKSHOP");
    EXPECT_EQ(FacilityRoomModel::fromJson(parse("{}")).roomKind, "LECTURE_HALL");
    EXPECT_THROW(FacilityRoomModel::fromJson(parse(R"({"capacity":"40"})")), FormatError);
}

// A missing status counts as pending. The comparison is case-sensitive, so "pending" in small
// letters is neither pending nor rejected, and "APPROVED" makes both questions false as well.
TEST(ClaimRequestReading, StatusAndFlags) {
    struct Case {
        const char* json;
        bool pending;
        bool rejected;
        bool newStudent;
    };
    const Case cases[] = {
        {"{}", true, false, false},
        {R"({"status":"REJECTED","is_new_student":true})", false, true, true},
        {R"({"status":"pending","is_new_student":"true"})", false, false, false},
        {R"({"status":"APPROVED"})", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const ClaimRequestItem item = ClaimRequestItem::fromJson(parse(c.json));
        EXPECT_EQ(item.isPending(), c.pending);
        EXPECT_EQ(item.isRejected(), c.rejected);
        EXPECT_EQ(item.isNewStudent, c.newStudent);
        EXPECT_EQ(item.studyType, "MORNING");
    }
    // The same reader converts a numeric student number to text, yet refuses a stage given as
    // text.
    EXPECT_EQ(ClaimRequestItem::fromJson(parse(R"({"stage":3,"student_number":2024})")).studentNumber, "2024");
    EXPECT_THROW(ClaimRequestItem::fromJson(parse(R"({"stage":"3"})")), FormatError);
}

// An excuse without a status starts as "PENDING". The management right needs a literal true: the
// number 1 leaves it false.
TEST(ExcuseAndFacilityReading, Defaults) {
    EXPECT_EQ(ExcuseRequestItem::fromJson(parse(R"({"reason":"sick"})")).status, "PENDING");
    EXPECT_EQ(ExcuseRequestItem::fromJson(parse(R"({"status":"APPROVED"})")).status, "APPROVED");
    const AccessibleFacility facility =
        AccessibleFacility::fromJson(parse(R"({"facility_id":"f1","facility_name":"هندسة","can_manage_department":1})"));
    EXPECT_EQ(facility.facilityName, QStringLiteral("هندسة"));
    EXPECT_FALSE(facility.canManageDepartment);
    EXPECT_TRUE(AccessibleFacility::fromJson(parse(R"({"can_manage_department":true})")).canManageDepartment);
}

// The input lists its keys in a different order from the expected output, so the comparison of the
// dumped text shows that the order comes from toJson and not from what was read.
TEST(NfcCopyReading, AllFourTextsRequiredAndWrittenInOrder) {
    const Json full = parse(R"({"countersig":"c","event_hash":"h","event_uuid":"u","exchange_id":"x"})");
    const NfcCopy copy = NfcCopy::fromJson(full);
    EXPECT_EQ(copy, (NfcCopy{QStringLiteral("x"), QStringLiteral("u"), QStringLiteral("h"), QStringLiteral("c")}));
    EXPECT_EQ(copy.toJson().dump(), R"({"exchange_id":"x","event_uuid":"u","event_hash":"h","countersig":"c"})");
    // Each round spoils one member of a fresh copy of the full object, so the exception can only
    // come from that member. Null, a number and a missing key are all refused; unlike in the slot
    // reader, 5 does not become "5".
    for (const char* key : {"exchange_id", "event_uuid", "event_hash", "countersig"}) {
        for (const Json& bad : {Json(nullptr), Json(5)}) {
            SCOPED_TRACE(std::string(key) + " = " + bad.dump());
            Json json = full;
            json[key] = bad;
            EXPECT_THROW(NfcCopy::fromJson(json), FormatError);
        }
        Json missing = full;
        missing.erase(key);
        EXPECT_THROW(NfcCopy::fromJson(missing), FormatError);
    }
}

}  // namespace
}  // namespace nuvra::attendance
