#pragma once

#include "platform/dynamic_builder/models/dynamic_definition_dto.h"
#include "platform/dynamic_builder/services/draft_owner.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>
#include <stdexcept>

namespace nuvra {
class Clock;
class PlatformIdentityRuntime;
class PreferenceStore;
}  // namespace nuvra

namespace nuvra::dynamic_builder {

// A draft could not be stored or removed; the text tells why.
class DraftStorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The builder's unfinished definitions on this machine, one JSON text per
// user and tenant in the preference store (member name: draft id). Answers at
// once. Nothing is written before the stored value was read, so a value that
// cannot be read is never overwritten; the load is retried by the next call.
class DynamicDraftStorageService final : public QObject {
    Q_OBJECT
public:
    static DynamicDraftStorageService& instance();
    // Tests only: the next instance() is a new, unloaded store.
    static void resetForTesting();

    // The key of the drafts of every type, before the owner is added.
    static QString effectiveStorageKey();
    static QString legacyStorageKey();
    // The owner's key (ids percent-encoded, so no id reaches another key).
    static QString ownerKey(const DraftOwner& owner);

    // Set before the first use; the application's settings store otherwise.
    void setPreferenceStore(std::shared_ptr<PreferenceStore> store);
    // Time of the saves; the system clock when null.
    void setClock(Clock* clock);

    // Follows the runtime's signed-in user and tenant from now on.
    void followIdentity(PlatformIdentityRuntime& runtime);
    // Drops the drafts in memory when the owner changes; the next call loads
    // the new owner's.
    void switchOwner(DraftOwner owner);
    const DraftOwner& owner() const { return owner_; }

    // Loads the owner's drafts unless loaded; false when the stored value
    // could not be read.
    bool init();
    bool isLoaded() const { return loaded_; }

    // Drafts of exactly `definitionType`, newest first; none while the stored
    // value cannot be read.
    QList<DynamicDefinitionDTO> getDrafts(const QString& definitionType);
    // Keeps a copy with status DRAFT and the time of now, replacing a draft
    // with the same id, and writes the set. Throws DraftStorageError when the
    // store could not be read or refused the write (the draft stays in
    // memory and goes out with the next write).
    void saveDraft(const DynamicDefinitionDTO& definition);
    // Same failures as saveDraft; an unknown id still writes the set.
    void deleteDraft(const QString& id);

private:
    DynamicDraftStorageService() = default;
    PreferenceStore& store();
    void requireLoaded();
    void write();

    std::shared_ptr<PreferenceStore> store_;
    Clock* clock_ = nullptr;
    DraftOwner owner_;
    QHash<QString, DynamicDefinitionDTO> drafts_;
    bool loaded_ = false;
};

}  // namespace nuvra::dynamic_builder
