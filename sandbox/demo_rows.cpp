/*
 * Writes rows under the fixed demo tenant and organization, and keeps one mark row per seed
 * family, with the family as its id, to tell a first seeding from a repeat.
 */
#include "sandbox/demo_rows.h"

#include "sandbox/demo_seed.h"
#include "sandbox/resource_store.h"

namespace nuvra::sandbox {

ResourceRow insertDemoRow(ResourceStore& store, const QString& collection, const QString& id, Json document,
                          const QString& facility, const QString& parent) {
    return store.insert(ResourceRow{
        .collection = collection,
        .id = id,
        .tenant = demo::tenantId,
        .organization = demo::organizationId,
        .facility = facility,
        .parent = parent,
        .document = std::move(document),
    });
}

bool firstDemoSeeding(ResourceStore& store, const QString& family) {
    static const QString marks = QStringLiteral("sandbox_demo_seed_marks");
    if (store.find(marks, family, ResourceScope{})) return false;
    // The mark is stored before the caller adds its rows, so a caller that gets true must go on to
    // seed: the next call returns false.
    insertDemoRow(store, marks, family, Json{{"family", toStdString(family)}});
    return true;
}

}  // namespace nuvra::sandbox
