/*
 * Keeps each table's layout as JSON text under its own key in a preference store. An instance uses
 * the store it was given, or else the one shared by the process. A default layout is represented
 * by the absence of the key, and failed writes are reported by exceptions.
 */
#include "platform/design_system/components/tables/table_layout_store.h"

#include "platform/common/preference_store.h"

#include <stdexcept>

namespace nuvra::design {

namespace {

// Returns a reference so that setPreferenceStore can replace the shared store through it.
std::shared_ptr<PreferenceStore>& processStore() {
    static std::shared_ptr<PreferenceStore> store = std::make_shared<MemoryPreferenceStore>();
    return store;
}

}  // namespace

SharedPrefsTableLayoutStore::SharedPrefsTableLayoutStore(std::shared_ptr<PreferenceStore> preferences)
    : own_(std::move(preferences)) {}

QString SharedPrefsTableLayoutStore::keyFor(const QString& tableId) { return QStringLiteral("nuvra.table_layout.v1.") + tableId; }

void SharedPrefsTableLayoutStore::setPreferenceStore(std::shared_ptr<PreferenceStore> preferences) {
    // Null installs a new, empty memory store, so the shared pointer is never null.
    processStore() = preferences ? std::move(preferences) : std::make_shared<MemoryPreferenceStore>();
}

std::shared_ptr<PreferenceStore> SharedPrefsTableLayoutStore::preferenceStore() { return processStore(); }

// Looked up on each call, so an instance without its own store follows a later replacement.
std::shared_ptr<PreferenceStore> SharedPrefsTableLayoutStore::preferences() const { return own_ ? own_ : processStore(); }

QCoro::Task<std::optional<NuvraTableLayoutState>> SharedPrefsTableLayoutStore::load(QString tableId) {
    const auto store = preferences();
    const std::optional<QString> text = store->getString(keyFor(tableId));
    if (!text) co_return std::nullopt;
    const Json decoded = Json::parse(text->toStdString());  // throws on text that is not JSON
    if (!decoded.is_object()) co_return std::nullopt;
    co_return NuvraTableLayoutState::fromJson(decoded);
}

QCoro::Task<> SharedPrefsTableLayoutStore::save(QString tableId, NuvraTableLayoutState layout) {
    const auto store = preferences();
    const QString key = keyFor(tableId);
    // remove may report false because there was no key; that still counts as success, since the
    // key is absent as wanted.
    const bool written = layout.isDefault() ? store->remove(key) || !store->contains(key)
                                            : store->setString(key, QString::fromStdString(layout.toJson().dump()));
    if (!written) throw std::runtime_error("table layout could not be stored");
    co_return;
}

QCoro::Task<> SharedPrefsTableLayoutStore::clear(QString tableId) {
    const auto store = preferences();
    const QString key = keyFor(tableId);
    if (!store->remove(key) && store->contains(key)) throw std::runtime_error("table layout could not be removed");
    co_return;
}

}  // namespace nuvra::design
