/*
 * Keeps three option lists per facility in memory and mirrors them to the preference store as JSON
 * arrays. initForFacility() fills all three lists at once from the store or the defaults, and
 * add() and remove() run it first. They then change one list in memory and pass it to
 * saveAndNotify(), which writes the whole list. Getters work at any time and answer with the
 * defaults until the facility is loaded.
 */
#include "modules/laboratory/services/facility_options/lab_facility_options_service.h"

#include "platform/common/preference_store.h"

#include <algorithm>
#include <array>

namespace nuvra::lab {

namespace {

FacilityOptionList defaults(std::initializer_list<std::array<const char*, 3>> rows) {
    FacilityOptionList entries;
    for (const auto& [code, labelAr, labelEn] : rows) {
        // The true marks the entry as built in, which remove() checks before deleting.
        entries.push_back({QString::fromUtf8(code), QString::fromUtf8(labelAr), QString::fromUtf8(labelEn), true});
    }
    return entries;
}

QString keyPrefix(int kind) {
    // Indexed by the numeric value of ListKind, so the order must match that enum. The texts are
    // part of the stored keys; changing one makes lists saved under it unreachable.
    static const char* const prefixes[] = {"lab_facility_sample_types", "lab_facility_container_types",
                                           "lab_facility_storage_conditions"};
    return QString::fromLatin1(prefixes[kind]);
}

// Unreadable text gives the defaults; array elements that are no objects are skipped.
FacilityOptionList readList(const std::optional<QString>& stored, const FacilityOptionList& fallback) {
    // No stored value means the facility never saved this list. A stored "[]" is different: it
    // passes the checks below and gives an empty list.
    if (!stored) return fallback;
    const auto json = parseJson(stored->toUtf8());
    if (!json || !json->is_array()) return fallback;
    FacilityOptionList entries;
    for (const Json& entry : *json) {
        if (entry.is_object()) entries.push_back(FacilityOptionEntry::fromJson(entry));
    }
    return entries;
}

}  // namespace

LabFacilityOptionsService::LabFacilityOptionsService(StoreOpener openStore, QObject* parent)
    : QObject(parent), openStore_(std::move(openStore)) {}

const FacilityOptionList& LabFacilityOptionsService::defaultSampleTypes() {
    static const FacilityOptionList entries = defaults({
        {"CONCRETE_CUBE", "مكعب خرسانة", "Concrete Cube"},
        {"CONCRETE_CYLINDER", "اسطوانة خرسانة", "Concrete Cylinder"},
        {"SOIL", "عينة تربة", "Soil Sample"},
        {"WATER", "عينة ماء", "Water Sample"},
        {"ASPHALT", "عينة أسفلت", "Asphalt Core"},
        {"STEEL", "حديد تسليح", "Steel Rebar"},
        {"AGGREGATE", "ركام", "Aggregate"},
        {"BLOCK", "بلوك بناء", "Building Block"},
        {"CEMENT", "إسمنت", "Cement"},
    });
    return entries;
}

const FacilityOptionList& LabFacilityOptionsService::defaultContainerTypes() {
    static const FacilityOptionList entries = defaults({
        {"CUBE_MOLD", "قالب مكعب", "Cube Mold"},
        {"CYLINDER_MOLD", "قالب اسطوانة", "Cylinder Mold"},
        {"STERILE_BOTTLE", "زجاجة معقمة", "Sterile Bottle"},
        {"PLASTIC_BAG", "كيس بلاستيك", "Plastic Bag"},
        {"CORE_BOX", "صندوق قلب تربة", "Core Box"},
        {"SEALED_JAR", "جرة مختومة", "Sealed Jar"},
        {"STANDARD", "قياسي", "Standard"},
    });
    return entries;
}

const FacilityOptionList& LabFacilityOptionsService::defaultStorageConditions() {
    static const FacilityOptionList entries = defaults({
        {"ROOM_TEMP", "حرارة الغرفة", "Room Temperature"},
        {"WATER_CURED", "معالجة مائية", "Water Cured"},
        {"MOIST_CLOSET", "خزانة رطبة", "Moist Closet"},
        {"REFRIGERATED", "مبرد", "Refrigerated"},
        {"FREEZER", "مجمد", "Freezer"},
        {"DRY_SEALED", "جاف مختوم", "Dry Sealed"},
    });
    return entries;
}

QCoro::Task<PreferenceStore*> LabFacilityOptionsService::openStore() {
    PreferenceStore* store = nullptr;
    // An empty std::function would throw std::bad_function_call when called; the check turns it
    // into the same LabOptionsStoreError as an opener that yields null.
    if (openStore_) {
        auto opening = openStore_();
        store = co_await opening;
    }
    if (store == nullptr) throw LabOptionsStoreError("the preference store could not be opened");
    co_return store;
}

QHash<QString, FacilityOptionList>& LabFacilityOptionsService::lists(ListKind kind) {
    switch (kind) {
    case ListKind::sampleTypes: return sampleTypes_;
    case ListKind::containerTypes: return containerTypes_;
    // Leaves the switch for the return below, so the function ends in a return on every path.
    case ListKind::storageConditions: break;
    }
    return storageConditions_;
}

const FacilityOptionList& LabFacilityOptionsService::defaultsOf(ListKind kind) {
    switch (kind) {
    case ListKind::sampleTypes: return defaultSampleTypes();
    case ListKind::containerTypes: return defaultContainerTypes();
    case ListKind::storageConditions: break;
    }
    return defaultStorageConditions();
}

QString LabFacilityOptionsService::storageKey(ListKind kind, const QString& facilityId) {
    // For sample types and facility "f1" this gives "lab_facility_sample_types_f1".
    return keyPrefix(int(kind)) + QLatin1Char('_') + facilityId;
}

QCoro::Task<> LabFacilityOptionsService::initForFacility(const QString& facilityId) {
    // The sample types stand for all three lists, because the loop below inserts them together
    // without suspending in between.
    if (sampleTypes_.contains(facilityId)) co_return;
    // Copied before the first suspension: the parameter is a reference, and the caller's string
    // may be gone when the coroutine resumes.
    const QString facility = facilityId;
    auto opening = openStore();
    PreferenceStore* store = co_await opening;
    // Checked again because another call may have loaded this facility while this one waited for
    // the store. Loading twice would overwrite entries added in the meantime.
    if (sampleTypes_.contains(facility)) co_return;
    for (const ListKind kind : {ListKind::sampleTypes, ListKind::containerTypes, ListKind::storageConditions}) {
        // Only reads: defaults are not written back, so a facility has no stored list until its
        // first real change.
        lists(kind).insert(facility, readList(store->getString(storageKey(kind, facility)), defaultsOf(kind)));
    }
    emit changed();
}

FacilityOptionList LabFacilityOptionsService::list(ListKind kind, const QString& facilityId) const {
    // The cast only reuses the non-const selector; the lookup goes through a const reference and
    // constFind(), so nothing is inserted.
    const auto& loaded = const_cast<LabFacilityOptionsService*>(this)->lists(kind);
    const auto found = loaded.constFind(facilityId);
    return found == loaded.constEnd() ? defaultsOf(kind) : *found;
}

FacilityOptionList LabFacilityOptionsService::getSampleTypes(const QString& facilityId) const {
    return list(ListKind::sampleTypes, facilityId);
}
FacilityOptionList LabFacilityOptionsService::getContainerTypes(const QString& facilityId) const {
    return list(ListKind::containerTypes, facilityId);
}
FacilityOptionList LabFacilityOptionsService::getStorageConditions(const QString& facilityId) const {
    return list(ListKind::storageConditions, facilityId);
}

QCoro::Task<> LabFacilityOptionsService::addSampleType(const QString& facilityId, const QString& code, const QString& labelAr,
                                                       const QString& labelEn) {
    // This wrapper is no coroutine: it copies the strings into the entry and the id into add()'s
    // own parameter before returning, so the references need not outlive the call. The false marks
    // the entry as removable.
    return add(ListKind::sampleTypes, facilityId, {code, labelAr, labelEn, false});
}
QCoro::Task<> LabFacilityOptionsService::addContainerType(const QString& facilityId, const QString& code, const QString& labelAr,
                                                          const QString& labelEn) {
    return add(ListKind::containerTypes, facilityId, {code, labelAr, labelEn, false});
}
QCoro::Task<> LabFacilityOptionsService::addStorageCondition(const QString& facilityId, const QString& code,
                                                             const QString& labelAr, const QString& labelEn) {
    return add(ListKind::storageConditions, facilityId, {code, labelAr, labelEn, false});
}

QCoro::Task<> LabFacilityOptionsService::removeSampleType(const QString& facilityId, const QString& code) {
    return remove(ListKind::sampleTypes, facilityId, code);
}
QCoro::Task<> LabFacilityOptionsService::removeContainerType(const QString& facilityId, const QString& code) {
    return remove(ListKind::containerTypes, facilityId, code);
}
QCoro::Task<> LabFacilityOptionsService::removeStorageCondition(const QString& facilityId, const QString& code) {
    return remove(ListKind::storageConditions, facilityId, code);
}

QCoro::Task<> LabFacilityOptionsService::add(ListKind kind, QString facilityId, FacilityOptionEntry entry) {
    // A failed load throws here, before the list is touched.
    auto loading = initForFacility(facilityId);
    co_await loading;
    // Taken only after the load; before it, operator[] would create an empty list instead of the
    // defaults. The reference is not used past the next co_await, since inserting another facility
    // meanwhile could move the hash's contents.
    FacilityOptionList& entries = lists(kind)[facilityId];
    const bool present =
        std::any_of(entries.begin(), entries.end(), [&](const FacilityOptionEntry& e) { return e.code == entry.code; });
    // A code already in the list ends the call quietly, with no write and no signal, even if the
    // labels differ. Codes are compared case-sensitively, so "TILE" and "tile" are two entries.
    if (present) co_return;
    entries.push_back(std::move(entry));
    co_await saveAndNotify(kind, facilityId);
}

QCoro::Task<> LabFacilityOptionsService::remove(ListKind kind, QString facilityId, QString code) {
    auto loading = initForFacility(facilityId);
    co_await loading;
    FacilityOptionList& entries = lists(kind)[facilityId];
    const auto first = std::find_if(entries.begin(), entries.end(), [&](const FacilityOptionEntry& e) { return e.code == code; });
    // Unknown codes and built-in entries are left alone without an error.
    if (first == entries.end() || first->isDefault) co_return;
    // Erases every match, as a stored list is read without a check for repeated codes.
    std::erase_if(entries, [&](const FacilityOptionEntry& e) { return e.code == code; });
    co_await saveAndNotify(kind, facilityId);
}

// The in-memory change is kept even when the write fails; the failure reaches the caller.
QCoro::Task<> LabFacilityOptionsService::saveAndNotify(ListKind kind, QString facilityId) {
    // Starts as an array so that an emptied list is stored as "[]". A default-constructed value
    // would give "null", which readList() answers with the defaults, bringing removed entries
    // back.
    Json stored = Json::array();
    for (const FacilityOptionEntry& entry : lists(kind).value(facilityId)) stored.push_back(entry.toJson());
    // The text is fixed before the wait for the store, so it holds the list as it was when this
    // save began.
    const QString text = QString::fromStdString(stored.dump());
    auto opening = openStore();
    PreferenceStore* store = co_await opening;
    // Throwing skips the signal below, so a save announces itself only after the store took the
    // text.
    if (!store->setString(storageKey(kind, facilityId), text)) throw LabOptionsStoreError("the option list could not be stored");
    emit changed();
}

}  // namespace nuvra::lab
