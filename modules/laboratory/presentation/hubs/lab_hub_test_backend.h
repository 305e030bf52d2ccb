#pragma once

// For the hubs' controller and page tests: the scripted test back end, a
// clock held at one moment and in-memory preferences, with the platform
// cache empty before and after.

#include "platform/cache/platform_cache_manager.h"
#include "platform/common/clock.h"
#include "platform/common/preference_store.h"
#include "testing/backend/test_backend.h"

#include <QDateTime>

#include <memory>

namespace nuvra::lab::test {

struct LabHubTestBackend {
    testing::TestBackend backend;
    ManualClock clock;
    std::shared_ptr<MemoryPreferenceStore> preferences = std::make_shared<MemoryPreferenceStore>();

    explicit LabHubTestBackend(const QDateTime& now = QDateTime(QDate(2026, 3, 10), QTime(12, 0), Qt::UTC)) : clock(now) {
        PlatformCacheManager::instance().clear();
        backend.start();
    }
    ~LabHubTestBackend() { PlatformCacheManager::instance().clear(); }
};

}  // namespace nuvra::lab::test
