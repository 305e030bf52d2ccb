/*
 * Holds the picker to finishing within the call itself and to bringing back no picture.
 */
#include "nuvra_documents/src/ribbon/document_studio_data_actions.h"

#include "testing/run_task.h"

#include <gtest/gtest.h>

namespace nuvra::documents {
namespace {

TEST(DocumentStudioDataActionsTest, TheDesktopPickerAnswersNoneAtOnce) {
    QCoro::Task<std::optional<StudioImagePickedResult>> picking = pickImage();
    // Asked before the move below, which hands the task over to runTask.
    EXPECT_TRUE(picking.isReady());
    EXPECT_FALSE(testing::runTask(std::move(picking)).has_value());
}

}  // namespace
}  // namespace nuvra::documents
