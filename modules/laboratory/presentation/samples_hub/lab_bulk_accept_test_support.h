#pragma once

// Shared by the samples hub tests: the bulk accept of the page's selection,
// answered in its dialog as a person answers it.

#include "modules/laboratory/presentation/samples/lab_sample_dialog_test_support.h"
#include "modules/laboratory/presentation/samples_hub/lab_bulk_accept_dialog.h"
#include "modules/laboratory/presentation/samples_hub/lab_samples_hub_page.h"
#include "testing/run_task.h"

#include <gtest/gtest.h>

namespace nuvra::lab::test {

// Accepts the selected samples: the dialog opens and its accept button is pressed.
inline void acceptSelectionInTheDialog(LabSamplesHubPage* page) {
    nuvra::testing::runTask([](LabSamplesHubPage* p) -> QCoro::Task<> {
        auto action = p->acceptSelected();
        auto* dialog = openDialogOf<LabBulkAcceptDialog>(p);
        EXPECT_NE(dialog, nullptr);
        if (dialog) press(dialog->acceptButton());
        co_await action;
    }(page));
}

}  // namespace nuvra::lab::test
