/*
 * Declares the service that manages a facility's sample, container and storage options, and the
 * error it raises for store trouble. Changes are coroutines that load the facility when needed,
 * update memory and then write to the store; getters are plain calls on the memory. Listeners
 * refresh on changed().
 */
#pragma once

#include "modules/laboratory/services/facility_options/facility_option_entry.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <QCoro/QCoroTask>

#include <functional>
#include <stdexcept>
#include <vector>

namespace nuvra {
// A forward declaration is enough here, as the header only uses pointers to the store.
class PreferenceStore;
}

namespace nuvra::lab {

using FacilityOptionList = std::vector<FacilityOptionEntry>;

// The preference store could not be opened or did not take a write.
class LabOptionsStoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Per-facility option lists of sample intake, kept in the local preference
// store: built-in defaults plus the facility's own additions.
class LabFacilityOptionsService : public QObject {
    Q_OBJECT

public:
    using StoreOpener = std::function<QCoro::Task<PreferenceStore*>()>;

    // The opener runs for each load and each save; the service keeps no pointer to the store
    // between them.
    explicit LabFacilityOptionsService(StoreOpener openStore, QObject* parent = nullptr);

    static const FacilityOptionList& defaultSampleTypes();
    static const FacilityOptionList& defaultContainerTypes();
    static const FacilityOptionList& defaultStorageConditions();

    // Does nothing for a facility that is already loaded. Throws LabOptionsStoreError through the
    // task when the store cannot be opened, and leaves the facility unloaded, so a later call
    // tries again.
    QCoro::Task<> initForFacility(const QString& facilityId);

    // Returns a copy, so a held list does not follow later changes.
    FacilityOptionList getSampleTypes(const QString& facilityId) const;
    FacilityOptionList getContainerTypes(const QString& facilityId) const;
    FacilityOptionList getStorageConditions(const QString& facilityId) const;

    QCoro::Task<> addSampleType(const QString& facilityId, const QString& code, const QString& labelAr, const QString& labelEn);
    QCoro::Task<> addContainerType(const QString& facilityId, const QString& code, const QString& labelAr,
                                   const QString& labelEn);
    QCoro::Task<> addStorageCondition(const QString& facilityId, const QString& code, const QString& labelAr,
                                      const QString& labelEn);

    // Removes only entries that are not built in; the code must match exactly.
    QCoro::Task<> removeSampleType(const QString& facilityId, const QString& code);
    QCoro::Task<> removeContainerType(const QString& facilityId, const QString& code);
    QCoro::Task<> removeStorageCondition(const QString& facilityId, const QString& code);

signals:
    // Sent after a facility's first load and after each stored change. It names neither facility
    // nor list, so a receiver has to read again what it shows.
    void changed();

private:
    // The values index the key prefixes in the source file, so reordering them would attach lists
    // to the wrong keys.
    enum class ListKind { sampleTypes, containerTypes, storageConditions };

    QCoro::Task<PreferenceStore*> openStore();
    QCoro::Task<> add(ListKind kind, QString facilityId, FacilityOptionEntry entry);
    QCoro::Task<> remove(ListKind kind, QString facilityId, QString code);
    QCoro::Task<> saveAndNotify(ListKind kind, QString facilityId);
    FacilityOptionList list(ListKind kind, const QString& facilityId) const;
    QHash<QString, FacilityOptionList>& lists(ListKind kind);
    static const FacilityOptionList& defaultsOf(ListKind kind);
    static QString storageKey(ListKind kind, const QString& facilityId);

    StoreOpener openStore_;
    // Keyed by facility id. An id present here means that the other two hashes hold it too.
    QHash<QString, FacilityOptionList> sampleTypes_;
    QHash<QString, FacilityOptionList> containerTypes_;
    QHash<QString, FacilityOptionList> storageConditions_;
};

}  // namespace nuvra::lab
