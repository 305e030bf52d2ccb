/*
 * Pins down how form values are read from and written back to person records. One test covers date
 * parsing on its own, one the trimming of typed text, and one the full path from JSON through of()
 * and record() back to JSON. The JSON is compared as dumped text, so key order and omitted keys
 * count as well as values.
 */
#include "modules/person/registry/person_form_values.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

TEST(PersonFormValuesTest, CalendarDatesOfIsoTexts) {
    struct Case {
        const char* text;
        std::optional<QDate> expected;
    };
    // The offset cases cross midnight both ways: 01:30 at +03:00 falls on the 5th in UTC, and
    // 22:30 at -03:00 falls on the 7th.
    const std::vector<Case> cases{
        {"1990-05-06", QDate(1990, 5, 6)},
        {"1990-05-06T23:30:00", QDate(1990, 5, 6)},
        {"1990-05-06T23:30:00+03:00", QDate(1990, 5, 6)},
        {"1990-05-06T01:30:00+03:00", QDate(1990, 5, 5)},
        {"1990-05-06T22:30:00-03:00", QDate(1990, 5, 7)},
        {"1990-05-06T23:30:00.250Z", QDate(1990, 5, 6)},
        {"06/05/1990", std::nullopt},
        {"1990-13-40", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(calendarDateOf(c.text), c.expected) << c.text;
}

TEST(PersonFormValuesTest, RecordTrimsAndLeavesBlanksOut) {
    PersonFormValues values;
    values.firstName = "  Rana ";
    // Spaces alone count as blank, so second_name must be missing from the JSON rather than empty.
    values.secondName = "   ";
    values.surname = " Ali ";
    values.phone = " 0770 ";
    EXPECT_TRUE(values.isValid());
    EXPECT_EQ(values.record().toJson().dump(),
              R"({"first_name":"Rana","surname":"Ali","gender":"M","status":"ACTIVE","phone":"0770"})");
    values.firstName = "    ";
    EXPECT_FALSE(values.isValid());
}

// Gender "X" and status "MERGED" differ from the form's defaults and must survive an edit
// untouched.
TEST(PersonFormValuesTest, EditKeepsThePersonsValuesAndUnknownChoices) {
    const PersonDTO person = PersonDTO::fromJson(Json::parse(
        R"({"id":"p","first_name":"Sara","third_name":"M","gender":"X","status":"MERGED","date_of_birth":"1990-05-06T01:30:00+03:00","place_of_birth":"Mosul","national_id":"N1"})"));
    const PersonFormValues values = PersonFormValues::of(person);
    EXPECT_EQ(
        values.record().toJson().dump(),
        R"({"first_name":"Sara","third_name":"M","gender":"X","date_of_birth":"1990-05-05","place_of_birth":"Mosul","status":"MERGED","national_id":"N1"})");
    const PersonDTO unreadable = PersonDTO::fromJson(Json::parse(R"({"id":"q","first_name":"Omar","date_of_birth":"soon"})"));
    EXPECT_FALSE(PersonFormValues::of(unreadable).record().dateOfBirth.has_value());
    const PersonFormValues fresh = PersonFormValues::of(std::nullopt);
    EXPECT_EQ(fresh.gender, "M");
    EXPECT_EQ(fresh.status, "ACTIVE");
    EXPECT_FALSE(fresh.dateOfBirth.has_value());
}

}  // namespace
}  // namespace nuvra
