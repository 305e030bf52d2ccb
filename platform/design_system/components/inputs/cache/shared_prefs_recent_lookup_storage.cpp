#include "platform/design_system/components/inputs/cache/shared_prefs_recent_lookup_storage.h"

#include "platform/common/preference_store.h"

#include <stdexcept>

namespace nuvra {

SharedPrefsRecentLookupStorage::SharedPrefsRecentLookupStorage(std::shared_ptr<PreferenceStore> store)
    : store_(std::move(store)) {
    if (!store_) throw std::invalid_argument("SharedPrefsRecentLookupStorage needs a preference store");
}

QCoro::Task<QStringList> SharedPrefsRecentLookupStorage::read(QString key) {
    co_return store_->getStringList(key).value_or(QStringList{});
}

QCoro::Task<> SharedPrefsRecentLookupStorage::write(QString key, QStringList ids) {
    if (!store_->setStringList(key, ids)) throw std::runtime_error("The preference store did not take the recent lookups");
    co_return;
}

}  // namespace nuvra
