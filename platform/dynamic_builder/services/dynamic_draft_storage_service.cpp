/*
 * Keeps one owner's drafts in a hash and mirrors the whole set as one JSON object in the
 * preference store. Listing, saving and deleting pass through init(), which loads the set once; a
 * new store or owner empties the hash and clears the loaded flag, so the next call loads again.
 * Each save or delete rewrites the full object, so neither may go ahead on a set that was not
 * loaded.
 */
#include "platform/dynamic_builder/services/dynamic_draft_storage_service.h"

#include "platform/common/clock.h"
#include "platform/common/preference_store.h"
#include "platform/identity/platform_identity_runtime.h"

#include <QUrl>

#include <algorithm>

namespace nuvra::dynamic_builder {

namespace {

// A pointer rather than the object itself, so that resetForTesting() can destroy the service;
// references taken from instance() before that are then dangling.
std::unique_ptr<DynamicDraftStorageService>& slot() {
    static std::unique_ptr<DynamicDraftStorageService> service;
    return service;
}

QString encoded(const QString& id) { return QString::fromLatin1(QUrl::toPercentEncoding(id)); }

}  // namespace

DynamicDraftStorageService& DynamicDraftStorageService::instance() {
    auto& service = slot();
    if (!service) service.reset(new DynamicDraftStorageService());
    return *service;
}

void DynamicDraftStorageService::resetForTesting() { slot().reset(); }

QString DynamicDraftStorageService::effectiveStorageKey() {
    return QStringLiteral("nuvra_dynamic_drafts_") + QStringLiteral("unified") + QStringLiteral("_v1");
}

QString DynamicDraftStorageService::legacyStorageKey() { return QStringLiteral("nuvra_dynamic_drafts_v1"); }

QString DynamicDraftStorageService::ownerKey(const DraftOwner& owner) {
    return effectiveStorageKey() + QLatin1Char('.') + encoded(owner.tenantId) + QLatin1Char('.') + encoded(owner.userId);
}

void DynamicDraftStorageService::setPreferenceStore(std::shared_ptr<PreferenceStore> store) {
    store_ = std::move(store);
    drafts_.clear();
    loaded_ = false;
}

void DynamicDraftStorageService::setClock(Clock* clock) { clock_ = clock; }

void DynamicDraftStorageService::followIdentity(PlatformIdentityRuntime& runtime) {
    const auto follow = [this, source = &runtime] {
        switchOwner(DraftOwner{source->tenantId(), source->activeUserId().value_or(QString())});
    };
    // With `this` as the context, the connections end when the service is destroyed. The runtime
    // is captured by address and read again at each signal, so the owner reflects its state at
    // that moment.
    connect(&runtime, &PlatformIdentityRuntime::sessionCleared, this, [this] { switchOwner({}); });
    connect(&runtime, &PlatformIdentityRuntime::signedInUserChanged, this, follow);
    connect(&runtime.currentContextNotifier, &NotifierSignal::changed, this, follow);
    // The signals report only later changes, so a user who is already signed in has to be picked
    // up here.
    follow();
}

void DynamicDraftStorageService::switchOwner(DraftOwner owner) {
    // A tenant without a user counts as nobody: ("t1", "") becomes the empty owner, and going from
    // there to ("t2", "") changes nothing.
    if (owner.userId.isEmpty()) owner = DraftOwner{};
    // More than one signal may report the same sign-in. Returning here keeps the loaded drafts,
    // including one whose write was refused.
    if (owner == owner_) return;
    owner_ = std::move(owner);
    drafts_.clear();
    loaded_ = false;
}

PreferenceStore& DynamicDraftStorageService::store() {
    if (!store_) store_ = std::make_shared<SettingsPreferenceStore>();
    return *store_;
}

bool DynamicDraftStorageService::init() {
    if (loaded_) return true;
    PreferenceStore& prefs = store();
    const QString key = ownerKey(owner_);
    const QString legacy = legacyStorageKey();
    // The legacy value goes to the first owner who loads without a value of their own. It is
    // removed only after the copy was accepted, so a refused write leaves it for the next try; an
    // empty one is removed without a copy.
    if (!prefs.contains(key) && prefs.contains(legacy)) {
        const std::optional<QString> legacyText = prefs.getString(legacy);
        if (!legacyText) return false;
        if (!legacyText->isEmpty() && !prefs.setString(key, *legacyText)) return false;
        prefs.remove(legacy);
    }
    std::optional<QString> text;
    if (prefs.contains(key)) {
        text = prefs.getString(key);
        // The key exists but gives no text. loaded_ stays false, and requireLoaded() then keeps
        // saves and deletes from writing over it.
        if (!text) return false;
    }
    drafts_.clear();
    const QDateTime now = (clock_ ? clock_->now() : QDateTime::currentDateTimeUtc()).toLocalTime();
    // Exceptions are switched off for this parse, so broken text gives a discarded value. That is
    // not an object, and the set loads as empty and counts as loaded.
    const Json stored = text && !text->isEmpty() ? Json::parse(text->toStdString(), nullptr, false) : Json();
    if (stored.is_object()) {
        for (const auto& [name, value] : stored.items()) {
            if (!value.is_object()) continue;
            try {
                DynamicDefinitionDTO draft = DynamicDefinitionDTO::fromJson(value, now);
                // Keyed by the id inside the draft, not by the member name, so the next write
                // stores it under that id.
                drafts_.insert(draft.id, std::move(draft));
            } catch (const std::exception&) {
                // A draft that cannot be read is dropped on its own.
            }
        }
    }
    loaded_ = true;
    return true;
}

QList<DynamicDefinitionDTO> DynamicDraftStorageService::getDrafts(const QString& definitionType) {
    QList<DynamicDefinitionDTO> drafts;
    if (!init()) return drafts;
    for (const DynamicDefinitionDTO& draft : std::as_const(drafts_)) {
        if (draft.definitionType == definitionType) drafts.append(draft);
    }
    std::stable_sort(drafts.begin(), drafts.end(), [](const auto& a, const auto& b) { return a.updatedAt > b.updatedAt; });
    return drafts;
}

void DynamicDraftStorageService::requireLoaded() {
    if (!init()) throw DraftStorageError("the stored drafts could not be read");
}

void DynamicDraftStorageService::saveDraft(const DynamicDefinitionDTO& definition) {
    requireLoaded();
    const QDateTime now = (clock_ ? clock_->now() : QDateTime::currentDateTimeUtc()).toLocalTime();
    drafts_.insert(definition.id, definition.copyWith({.status = DefinitionLifecycleStatus::draft, .updatedAt = now}));
    write();
}

void DynamicDraftStorageService::deleteDraft(const QString& id) {
    requireLoaded();
    drafts_.remove(id);
    write();
}

void DynamicDraftStorageService::write() {
    // Starts as an object, so that an empty set is written as {} and not as null.
    Json all = Json::object();
    for (auto it = drafts_.cbegin(); it != drafts_.cend(); ++it) all[toStdString(it.key())] = it.value().toJson();
    if (!store().setString(ownerKey(owner_), QString::fromStdString(all.dump()))) {
        throw DraftStorageError("the preference store refused the write");
    }
}

}  // namespace nuvra::dynamic_builder
