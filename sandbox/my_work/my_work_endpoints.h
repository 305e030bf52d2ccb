#pragma once

#include "sandbox/sandbox_forward.h"

#include <QHash>
#include <QString>

namespace nuvra::sandbox::my_work {

inline constexpr const char* kItems = "my_work_items";
inline constexpr const char* kSavedViews = "my_work_saved_views";

// Demo switches: a provider's status in every answer ("WORKFLOW" -> "ERROR"
// leaves its items out, "TRUNCATED" keeps only a few), and whether the
// inbox answers only inside an application.
struct MyWorkStandInSettings {
    QHash<QString, QString> providerStatus;
    bool requireApplicationContext = false;
    // The most items one page carries, below the usual 200.
    int pageSizeCap = 200;

    // NUVRA_SANDBOX_MY_WORK_PROVIDER_STATUS ("WORKFLOW=ERROR,LABORATORY=TRUNCATED")
    // NUVRA_SANDBOX_MY_WORK_REQUIRE_APP ("1") and NUVRA_SANDBOX_MY_WORK_PAGE_SIZE_CAP ("20").
    static MyWorkStandInSettings fromEnvironment();
};

// The inbox under /api/v1/my-work/ over the task store and the demo items of
// the other providers, and the saved views under /api/v1/assignments/.
void registerMyWorkEndpoints(SandboxServer& server, MyWorkStandInSettings settings = MyWorkStandInSettings::fromEnvironment());

// Seventy-two demo items of the approval, workflow and laboratory
// providers and one saved view per demo person, once per database.
void seedDemoMyWork(SandboxServer& server);

}  // namespace nuvra::sandbox::my_work

namespace nuvra::sandbox {
using my_work::registerMyWorkEndpoints;
}
