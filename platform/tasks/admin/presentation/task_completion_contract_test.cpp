/*
 * Checks the contract draft in its three roles: reading loose JSON, writing the fixed shape and
 * naming the first problem. The tables build each draft from scratch, so rows do not affect one
 * another. The last test passes a written contract to the completion form's own reader, which ties
 * the two sides together: a change to member names or types on one side should fail there.
 */
#include "platform/tasks/admin/presentation/task_completion_contract.h"

#include "platform/tasks/widgets/task_completion_checks.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

// Odd input must give a usable draft and never an error. Each row states the complete expected
// draft, so a default that changes by accident shows up.
TEST(TaskContractReading, DefaultsAndLenientMembers) {
    struct Row {
        const char* name;
        Json contract;
        bool checklist;
        QStringList roles;
        std::vector<TaskContractField> fields;
    };
    // The default field, with an empty key, type "string", required and four empty labels. It is
    // what an object with nothing usable must read as.
    TaskContractField plain;
    // Kurdish and Turkish stay empty because the JSON has no labels for them, and its French label
    // has no place in the array.
    TaskContractField typed{"due", "date", false, {"ع", "Due", "", ""}};
    // Reading keeps the unknown role OTHER and the given order; sorting and dropping belong to
    // writing. In the "money" row the bare 3 is skipped, so one field comes out of two entries.
    const std::vector<Row> rows{
        {"empty", Json::object(), false, {}, {}},
        {"checklist as text", {{"require_checklist_complete", "true"}}, false, {}, {}},
        {"checklist as number", {{"require_checklist_complete", 1}}, false, {}, {}},
        {"checklist true", {{"require_checklist_complete", true}}, true, {}, {}},
        {"roles kept as read",
         {{"required_attachment_roles", {"REFERENCE", "GENERAL", "OTHER"}}},
         false,
         {"REFERENCE", "GENERAL", "OTHER"},
         {}},
        {"unknown type, no required, no labels", {{"required_fields", {Json{{"type", "money"}}, 3}}}, false, {}, {plain}},
        {"labels of other languages dropped",
         {{"required_fields",
           {Json{{"key", "due"},
                 {"type", "date"},
                 {"required", false},
                 {"label_i18n", {{"ar", "ع"}, {"en", "Due"}, {"fr", "Échéance"}}}}}}},
         false,
         {},
         {typed}},
        {"required null reads as required", {{"required_fields", {Json{{"required", nullptr}}}}}, false, {}, {plain}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const TaskContractDraft draft = TaskContractDraft::fromJson(row.contract);
        EXPECT_EQ(draft.requireChecklist, row.checklist);
        EXPECT_EQ(draft.roles, row.roles);
        EXPECT_EQ(draft.fields, row.fields);
    }
}

TEST(TaskContractWriting, WritesOnlyWhatIsSetInTheFixedOrder) {
    // An untouched draft writes no members at all, so an absent member and a switched-off
    // requirement look the same.
    EXPECT_EQ(TaskContractDraft{}.toJson(), Json::object());
    TaskContractDraft draft;
    draft.roles = {"REFERENCE", "GENERAL"};
    // The order comes from the role list and not from the draft, so the order in which chips were
    // pressed does not alter the JSON.
    EXPECT_EQ(draft.toJson(), (Json{{"required_attachment_roles", {"GENERAL", "REFERENCE"}}}));
    draft.roles = {"OTHER"};
    // An unknown role is dropped, but the member remains as an empty array because the draft's own
    // list was not empty.
    EXPECT_EQ(draft.toJson(), (Json{{"required_attachment_roles", Json::array()}}));
    draft.roles.clear();
    draft.requireChecklist = true;
    // The spaces around the key and the Arabic label must be gone from the written text, while the
    // draft itself keeps them.
    draft.fields.push_back({" lot_no ", "number", true, {" رقم ", "Lot", "Lot", "Lot"}});
    const Json written = draft.toJson();
    EXPECT_EQ(written.dump(), Json({{"require_checklist_complete", true},
                                    {"required_fields",
                                     {Json{{"key", "lot_no"},
                                           {"type", "number"},
                                           {"required", true},
                                           {"label_i18n", {{"ar", "رقم"}, {"en", "Lot"}, {"ku", "Lot"}, {"tr", "Lot"}}}}}}})
                                  .dump());
}

TEST(TaskContractValidation, FirstProblemInFieldOrder) {
    struct Row {
        const char* name;
        std::vector<std::pair<QString, bool>> keys;  // key, labels filled
        QString problem;
    };
    // The last rows fix which problem wins. In "first row wins" the missing label of row 0 comes
    // before the bad key of row 1, and in "invalid before duplicate" the bad "b-" at row 1 comes
    // before the repeated "a" at row 2.
    const std::vector<Row> rows{
        {"no fields pass", {}, ""},
        {"empty key", {{"", true}}, "taskAdminFieldKeyInvalid"},
        {"leading digit", {{"1a", true}}, "taskAdminFieldKeyInvalid"},
        {"hyphen", {{"a-b", true}}, "taskAdminFieldKeyInvalid"},
        {"inner space", {{"a b", true}}, "taskAdminFieldKeyInvalid"},
        {"underscore start passes", {{"_a1", true}}, ""},
        {"spaces around are trimmed", {{"  ok  ", true}}, ""},
        {"duplicate after trimming", {{"a", true}, {" a ", true}}, "taskAdminFieldKeyDuplicate"},
        {"case differs is fine", {{"a", true}, {"A", true}}, ""},
        {"missing label", {{"a", false}}, "taskAdminFieldLabelsRequired"},
        {"first row wins", {{"a", false}, {"1", true}}, "taskAdminFieldLabelsRequired"},
        {"invalid before duplicate", {{"a", true}, {"b-", true}, {"a", true}}, "taskAdminFieldKeyInvalid"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TaskContractDraft draft;
        for (const auto& [key, filled] : row.keys) {
            TaskContractField field;
            field.key = key;
            // When not filled, all four labels stay empty, which reaches the label check once the
            // key has passed.
            if (filled) field.labels = {"ع", "E", "K", "T"};
            draft.fields.push_back(field);
        }
        EXPECT_EQ(draft.firstProblem(), row.problem);
    }
}

// Writes a draft, puts it into a task and reads it back with the code that the completion form
// uses, to show that both agree on the member names, the type names and the required flag.
TEST(TaskContractWriting, TheCompletionFormReadsWhatIsWritten) {
    TaskContractDraft draft;
    draft.requireChecklist = true;
    draft.fields.push_back({"lot", "number", true, {"رقم", "Lot number", "ژمارە", "Parti"}});
    draft.fields.push_back({"checked", "boolean", false, {"تم", "Checked", "کرا", "Kontrol"}});
    PlatformTaskModel task;
    task.completionContract = draft.toJson();
    const std::vector<TaskCompletionField> fields = taskCompletionFields(task);
    // Stops the test when the count is wrong, since the lines below index both fields.
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(fields[0].key, QStringLiteral("lot"));
    EXPECT_TRUE(fields[0].isNumber());
    EXPECT_TRUE(fields[0].required);
    EXPECT_EQ(fields[1].key, QStringLiteral("checked"));
    EXPECT_TRUE(fields[1].isBoolean());
    EXPECT_FALSE(fields[1].required);
    EXPECT_FALSE(fields[1].label.isEmpty());
    // The label lookup takes the raw JSON entry and a language code, so this also checks that
    // labels are stored under the codes the form asks for.
    EXPECT_EQ(taskCompletionFieldLabel(draft.toJson()["required_fields"][0], "en"), QStringLiteral("Lot number"));
    EXPECT_EQ(taskCompletionFieldLabel(draft.toJson()["required_fields"][0], "tr"), QStringLiteral("Parti"));
}

}  // namespace
}  // namespace nuvra
