/*
 * Drives the scripted dialogs through runTask() to check that queued answers come out in order,
 * that an empty queue reads as a cancelled dialog, and that file sizes and bytes follow the
 * request.
 */
#include "platform/common/file_dialog_service.h"

#include "testing/run_task.h"

#include <gtest/gtest.h>

using namespace nuvra;
using nuvra::testing::runTask;

TEST(ScriptedFileDialogServiceTest, AnswersInOrderAndCancelsWhenEmpty) {
    ScriptedFileDialogService dialogs;
    dialogs.openAnswers.push_back({{"a.png", "/tmp/a.png", "A"}, {"b.png", "/tmp/b.png", "B"}});
    // `multiple` defaults to false, so only the first of the two queued files comes back.
    OpenFilesRequest single;
    single.extensions = {"png"};
    const auto picked = runTask(dialogs.openFiles(single));
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked[0].name, "a.png");
    // The single queued answer, though it held two files, was used up above.
    EXPECT_TRUE(runTask(dialogs.openFiles({})).empty());
    EXPECT_EQ(dialogs.openRequests.size(), 2u);
    EXPECT_EQ(dialogs.openRequests[0].extensions, QStringList{"png"});

    dialogs.saveAnswers.push_back(QString("/tmp/out.xlsx"));
    EXPECT_EQ(runTask(dialogs.saveLocation({"Save", "out.xlsx", {"xlsx"}})), QString("/tmp/out.xlsx"));
    EXPECT_EQ(runTask(dialogs.saveLocation({})), std::nullopt);
    EXPECT_EQ(dialogs.saveRequests[0].suggestedName, "out.xlsx");
}

TEST(ScriptedFileDialogServiceTest, ReportsSizesAndReadsOnlyWhatTheRequestAllows) {
    struct Case {
        const char* name;
        bool withBytes;
        std::optional<qint64> maxBytes;
        bool keepsBytes;
    };
    // The file has 4 bytes: a limit of 4 keeps them and 3 drops them, since the limit is
    // inclusive.
    const std::vector<Case> cases{
        {"read all", true, std::nullopt, true},
        {"at the limit", true, 4, true},
        {"over the limit", true, 3, false},
        {"no bytes asked", false, std::nullopt, false},
    };
    for (const Case& c : cases) {
        ScriptedFileDialogService dialogs;
        // No size is given, so it stays -1 and the service measures the 4 bytes.
        dialogs.openAnswers.push_back({{"a.bin", "/tmp/a.bin", "ABCD"}});
        OpenFilesRequest request;
        request.withBytes = c.withBytes;
        request.maxBytes = c.maxBytes;
        const auto picked = runTask(dialogs.openFiles(request));
        ASSERT_EQ(picked.size(), 1u) << c.name;
        EXPECT_EQ(picked[0].size, 4) << c.name;
        EXPECT_EQ(picked[0].bytes.isEmpty(), !c.keepsBytes) << c.name;
    }
}
