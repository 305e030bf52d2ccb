#pragma once

// Shared by the task screen tests: the stand-in's demo tenant, organization,
// laboratory and contract task, the inbox's cache key, and the
// loopback path of the task the page tests open.

#include "testing/demo_account_ids.h"

#include <QString>

namespace nuvra::task_detail_test {

inline constexpr const char* kTenant = "6f1c2a10-0000-4000-8000-000000000001";
inline constexpr const char* kOrganization = "6f1c2a10-0000-4000-8000-000000000010";
inline constexpr const char* kLaboratory = "6f1c2a10-0000-4000-8000-000000000100";
inline const QString& kContractTask = nuvra::testing::demo_ids::tasks::withContract;
inline const QString kMyWorkKey = QStringLiteral("tasks.my_work|inbox");
inline const QString kTask = QStringLiteral("/api/v1/assignments/tasks/t1/");

}  // namespace nuvra::task_detail_test
