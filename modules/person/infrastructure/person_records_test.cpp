/*
 * Checks how the person and account records translate between JSON, C++ values and query
 * parameters. Records are read from JSON, written back and compared as dumped text, so the order
 * of the keys counts as well as their values. Filters are flattened to a list of name and text
 * pairs by queryOf, which makes the order of the parameters part of the comparison too. The tests
 * share no state and need no server.
 */
#include "modules/person/infrastructure/person_dto.h"
#include "modules/person/infrastructure/person_filter_dto.h"
#include "modules/person/infrastructure/person_write_dto.h"
#include "modules/person/infrastructure/user_account_dtos.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using QueryPairs = std::vector<std::pair<QString, QString>>;

// A parameter whose value holds several texts gives one pair per text, all under the same name, in
// the order of the entries.
QueryPairs queryOf(const QueryParameters& params) {
    QueryPairs query;
    for (const auto& [name, value] : params.entries()) {
        for (const QString& text : parameterTexts(value)) query.emplace_back(name, text);
    }
    return query;
}

// Each case goes through fromJson and toJson, so a key in the expected text shows both which input
// key was accepted and which name is used for writing. Absent optional fields must leave no key at
// all.
TEST(PersonDTOTest, ReadsAlternativeKeysAndFallsBack) {
    struct Case {
        const char* json;
        const char* expected;
    };
    // In order: "uuid" and "code" stand in for the missing main keys; "id" wins over "uuid", and a
    // blank second name is kept as a field but skipped in the joined names, giving "Sara Ali";
    // without any name the placeholders appear; empty display and full names that are present stay
    // empty; numbers become text (7 gives "7"), "phone" wins over "mobile", and a null status
    // falls back to ACTIVE. The account flag is true only for a JSON true: the text "true" and the
    // number 1 both give false.
    const std::vector<Case> cases{
        {R"({"uuid":"u-1","code":"C-1","first_name":"Rana"})",
         R"({"id":"u-1","person_code":"C-1","first_name":"Rana","display_name":"Rana","full_name":"Rana","gender":"M","status":"ACTIVE","has_user_account":false})"},
        {R"({"id":"p","uuid":"ignored","given_name":"Sara","second_name":"  ","family_name":"Ali"})",
         R"({"id":"p","person_code":"","first_name":"Sara","second_name":"  ","surname":"Ali","display_name":"Sara Ali","full_name":"Sara Ali","gender":"M","status":"ACTIVE","has_user_account":false})"},
        {R"({"id":"n","gender":"F","status":"MERGED","has_user_account":"true"})",
         R"({"id":"n","person_code":"","first_name":"مستخدم","display_name":"Human Entity","full_name":"Human Entity","gender":"F","status":"MERGED","has_user_account":false})"},
        {R"({"id":"e","first_name":"Omar","display_name":"","full_name":"","has_user_account":1,"mobile":"0770"})",
         R"({"id":"e","person_code":"","first_name":"Omar","display_name":"","full_name":"","gender":"M","status":"ACTIVE","phone":"0770","has_user_account":false})"},
        {R"({"id":7,"first_name":"Zaid","middle_name":"K","third_name":"M","surname":"H","display_name":"Dr Zaid","phone":"1","mobile":"2","national_id":123,"has_user_account":true,"user_account_id":"acc","user_account_status":"ACTIVE","date_of_birth":"1990-01-02","place_of_birth":"Basra","created_at":"c","updated_at":"u","status":null})",
         R"({"id":"7","person_code":"","first_name":"Zaid","second_name":"K","third_name":"M","surname":"H","display_name":"Dr Zaid","full_name":"Zaid K M H","gender":"M","date_of_birth":"1990-01-02","place_of_birth":"Basra","status":"ACTIVE","phone":"1","national_id":"123","has_user_account":true,"user_account_id":"acc","user_account_status":"ACTIVE","created_at":"c","updated_at":"u"})"},
    };
    // The expected text is parsed and dumped again, so both sides have the same spacing. The input
    // is printed on failure to tell the cases apart.
    for (const auto& c : cases) {
        const PersonDTO person = PersonDTO::fromJson(Json::parse(c.json));
        EXPECT_EQ(person.toJson().dump(), Json::parse(c.expected).dump()) << c.json;
    }
}

TEST(PersonFilterDTOTest, QueryMapsInOrder) {
    struct Case {
        const char* name;
        PersonFilterDTO filter;
        QueryPairs expected;
    };
    // What a default filter sends; the cases that add nothing must equal it exactly.
    const QueryPairs base{{"page", "1"}, {"page_size", "20"}, {"sort_by", "created_at"}, {"sort_direction", "desc"}};
    // Three spaces trim to nothing and an empty status is dropped, so neither parameter may
    // appear, not even with an empty value.
    PersonFilterDTO spaces;
    spaces.search = "   ";
    spaces.status = "";
    // "  rana " must arrive as "rana". The account choice is false on purpose: being set is what
    // puts it in the query, so "false" is sent rather than left out.
    PersonFilterDTO full;
    full.search = "  rana ";
    full.status = "ACTIVE";
    full.hasAccount = false;
    full.page = 3;
    QueryPairs fullExpected{{"page", "3"},      {"page_size", "20"},  {"sort_by", "created_at"}, {"sort_direction", "desc"},
                            {"search", "rana"}, {"status", "ACTIVE"}, {"has_account", "false"}};
    PersonFilterDTO withAccount;
    withAccount.hasAccount = true;
    QueryPairs withAccountExpected = base;
    withAccountExpected.emplace_back("has_account", "true");
    const std::vector<Case> cases{
        {"defaults", PersonFilterDTO{}, base},
        {"blank search and empty status", spaces, base},
        {"everything", full, fullExpected},
        {"has account", withAccount, withAccountExpected},
    };
    for (const auto& c : cases) EXPECT_EQ(queryOf(c.filter.toQueryParams()), c.expected) << c.name;
}

// All the copies come from the same current filter, which copyWith leaves as it is, so the steps
// do not depend on one another.
TEST(PersonFilterDTOTest, CopyWithKeepsReplacesAndClears) {
    PersonFilterDTO current;
    current.search = "old";
    current.status = "ACTIVE";
    current.hasAccount = true;
    current.page = 4;

    // Without changes everything but the page is carried over: page 4 becomes 2.
    const auto kept = current.copyWith(2);
    EXPECT_EQ(kept.search, QString("old"));
    EXPECT_EQ(kept.status, QString("ACTIVE"));
    EXPECT_EQ(kept.hasAccount, true);
    EXPECT_EQ(kept.page, 2);

    // The false for hasAccount must replace the true, which shows that a set false counts as a
    // change.
    const auto replaced = current.copyWith(1, {.search = QString("new"), .status = QString("MERGED"), .hasAccount = false});
    EXPECT_EQ(replaced.search, QString("new"));
    EXPECT_EQ(replaced.status, QString("MERGED"));
    EXPECT_EQ(replaced.hasAccount, false);

    // Both a new value and a clear are given for status and hasAccount, and the clear must win.
    // Search is not mentioned, so "old" stays.
    const auto cleared =
        current.copyWith(1, {.status = QString("INACTIVE"), .hasAccount = false, .clearStatus = true, .clearHasAccount = true});
    EXPECT_EQ(cleared.status, std::nullopt);
    EXPECT_EQ(cleared.hasAccount, std::nullopt);
    EXPECT_EQ(cleared.search, QString("old"));
    EXPECT_EQ(cleared.pageSize, 20);
    EXPECT_EQ(cleared.sortBy, "created_at");
    EXPECT_EQ(cleared.sortDirection, "desc");
}

// Create and update bodies inherit one toJson, so the short case uses one type and the full case
// the other. The texts are compared without parsing, which fixes the exact order of the keys.
TEST(PersonWriteDTOTest, WritesPresentFieldsInOrder) {
    // Only the first name is set: gender and status come from their defaults, and the seven unset
    // optional fields leave no key.
    PersonCreateDTO minimal;
    minimal.firstName = "Rana";
    EXPECT_EQ(minimal.toJson().dump(), R"({"first_name":"Rana","gender":"M","status":"ACTIVE"})");

    PersonUpdateDTO full;
    full.firstName = "Sara";
    full.secondName = "K";
    full.thirdName = "M";
    full.surname = "Ali";
    full.gender = "F";
    full.dateOfBirth = "1990-05-06";
    full.placeOfBirth = "Mosul";
    full.status = "INACTIVE";
    full.phone = "0770";
    full.nationalId = "N1";
    EXPECT_EQ(
        full.toJson().dump(),
        R"({"first_name":"Sara","second_name":"K","third_name":"M","surname":"Ali","gender":"F","date_of_birth":"1990-05-06","place_of_birth":"Mosul","status":"INACTIVE","phone":"0770","national_id":"N1"})");
}

TEST(UserAccountDTOTest, ReadsAndWritesInTableOrder) {
    struct Case {
        const char* json;
        const char* expected;
    };
    // An empty object gives empty texts, the default status and no optional keys. The second input
    // lists its keys in reverse, yet the output follows the field table. In the third, a null
    // email reads as empty text and the text "true" does not lock the account.
    const std::vector<Case> cases{
        {R"({})", R"({"id":"","user_code":"","username":"","email":"","status":"ACTIVE","is_locked":false})"},
        {R"({"updated_at":"u","created_at":"c","last_login_at":"l","is_locked":true,"status":"SUSPENDED","person_code":"P-1","person_name":"Rana","person_uuid":"p","mobile":"07","email":"r@x","username":"rana","user_code":"U-1","id":"a"})",
         R"({"id":"a","user_code":"U-1","username":"rana","email":"r@x","mobile":"07","person_uuid":"p","person_name":"Rana","person_code":"P-1","status":"SUSPENDED","is_locked":true,"last_login_at":"l","created_at":"c","updated_at":"u"})"},
        {R"({"id":"b","is_locked":"true","email":null})",
         R"({"id":"b","user_code":"","username":"","email":"","status":"ACTIVE","is_locked":false})"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UserAccountDTO::fromJson(Json::parse(c.json)).toJson().dump(), Json::parse(c.expected).dump()) << c.json;
    }
}

// The same filter is used twice. First the empty status drops out between search and scope_type,
// leaving seven pairs in order.
TEST(UserAccountFilterDTOTest, QueryMapsInOrder) {
    UserAccountFilterDTO filter;
    filter.search = " sam ";
    filter.status = "";
    filter.scopeType = "FACILITY";
    filter.scopeUuid = "fac-1";
    const QueryPairs expected{
        {"page", "1"},     {"page_size", "20"},        {"sort_by", "created_at"}, {"sort_direction", "desc"},
        {"search", "sam"}, {"scope_type", "FACILITY"}, {"scope_uuid", "fac-1"}};
    EXPECT_EQ(queryOf(filter.toQueryParams()), expected);
    // A blank search, an empty scope type and an absent scope uuid are three ways of saying
    // nothing, so just the four page and sort parameters remain.
    filter.search = "  ";
    filter.scopeType = "";
    filter.scopeUuid.reset();
    EXPECT_EQ(queryOf(filter.toQueryParams()).size(), 4u);
}

}  // namespace
}  // namespace nuvra
