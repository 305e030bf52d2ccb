#include "platform/common/file_dialog_service.h"

#include "testing/run_task.h"

#include <gtest/gtest.h>

using namespace nuvra;
using nuvra::testing::runTask;

TEST(ScriptedFileDialogServiceTest, AnswersInOrderAndCancelsWhenEmpty) {
    ScriptedFileDialogService dialogs;
    dialogs.openAnswers.push_back({{"a.png", "/tmp/a.png", "A"}, {"b.png", "/tmp/b.png", "B"}});
    OpenFilesRequest single;
    single.extensions = {"png"};
    const auto picked = runTask(dialogs.openFiles(single));
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked[0].name, "a.png");
    EXPECT_TRUE(runTask(dialogs.openFiles({})).empty());
    EXPECT_EQ(dialogs.openRequests.size(), 2u);
    EXPECT_EQ(dialogs.openRequests[0].extensions, QStringList{"png"});

    dialogs.saveAnswers.push_back(QString("/tmp/out.xlsx"));
    EXPECT_EQ(runTask(dialogs.saveLocation({"Save", "out.xlsx", {"xlsx"}})), QString("/tmp/out.xlsx"));
    EXPECT_EQ(runTask(dialogs.saveLocation({})), std::nullopt);
    EXPECT_EQ(dialogs.saveRequests[0].suggestedName, "out.xlsx");
}
