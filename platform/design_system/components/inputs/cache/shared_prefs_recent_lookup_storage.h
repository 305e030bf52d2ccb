#pragma once

#include "platform/design_system/components/inputs/cache/nuvra_recent_lookup_storage.h"

#include <memory>

namespace nuvra {

class PreferenceStore;

// Recent lookups as string lists in the preference store, under the full key.
class SharedPrefsRecentLookupStorage final : public NuvraRecentLookupStorage {
public:
    explicit SharedPrefsRecentLookupStorage(std::shared_ptr<PreferenceStore> store);

    QCoro::Task<QStringList> read(QString key) override;
    // Throws std::runtime_error when the store does not take the list.
    QCoro::Task<> write(QString key, QStringList ids) override;

private:
    std::shared_ptr<PreferenceStore> store_;
};

}  // namespace nuvra
