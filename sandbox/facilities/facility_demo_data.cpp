/*
 * Adds registry details to demo facilities that already exist: type, category, status, place,
 * contacts and identifiers. It creates no facility, so the facility rows have to be in place
 * before it runs. A mark in the database, set in the same transaction as the updates, keeps it
 * from running twice and overwriting later edits.
 */
#include "sandbox/facilities/facility_demo_data.h"

#include "sandbox/access_guard.h"
#include "sandbox/demo_seed.h"
#include "sandbox/home/home_demo_data.h"
#include "sandbox/resource_store.h"
#include "sandbox/sandbox_database.h"
#include "sandbox/sandbox_server.h"

namespace nuvra::sandbox {

namespace {

// One row of the table below. The id points at a shared constant, and an empty text means the
// facility has no such detail.
struct FacilityFields {
    const QString* id;
    const char* typeCode;
    const char* typeName;
    const char* category;
    const char* status;
    const char* phone;
    const char* email;
    const char* address;
    const char* city;
    const char* governorate;
    int usersCount;
};

}  // namespace

void seedFacilityRegistryDemoData(SandboxServer& server) {
    SandboxDatabase& db = server.database();
    if (db.meta(QStringLiteral("facility_registry_demo_seeded")) == QLatin1String("1")) return;
    const FacilityFields fields[] = {
        {&demo::laboratoryFacilityId, "LABORATORY", "Laboratory", "HEALTHCARE", "ACTIVE", "+964 750 100 0001",
         "lab@demo.nuvra.local", "14 Ramadan Street", "Baghdad", "Baghdad", 6},
        {&demo::educationFacilityId, "EDUCATION_DEPARTMENT", "Education department", "EDUCATION", "ACTIVE", "", "", "", "", "",
         3},
        {&homedemo::fieldOfficeFacilityId, "OFFICE", "Office", "GENERAL", "PENDING", "+964 750 100 0003", "", "", "Erbil",
         "Erbil", 0},
        {&homedemo::clinicFacilityId, "CLINIC", "Clinic", "HEALTHCARE", "ACTIVE", "+964 750 100 0004", "clinic@demo.nuvra.local",
         "Clinic Road 2", "Basra", "Basra", 2},
        {&homedemo::hospitalFacilityId, "HOSPITAL", "Hospital", "HEALTHCARE", "ACTIVE", "+964 750 100 0005", "", "River Road 9",
         "Mosul", "Nineveh", 4},
    };
    db.transaction([&] {
        for (const FacilityFields& f : fields) {
            auto row = server.resources().find(QLatin1String(facilitiesCollection), *f.id, ResourceScope{});
            // A missing facility is skipped without stopping the others, and the mark is set all
            // the same.
            if (!row) continue;
            // Works on the stored document, so members not named below, such as the code used for
            // the registration number, are kept.
            Json document = row->document;
            document["type_code"] = f.typeCode;
            document["type_name"] = f.typeName;
            document["category"] = f.category;
            document["status"] = f.status;
            document["users_count"] = f.usersCount;
            document["address"] = f.address;
            document["city"] = f.city;
            document["governorate"] = f.governorate;
            // Tests the first character, so an empty address also leaves the country empty, as for
            // the education department.
            document["country"] = *f.address ? "Iraq" : "";
            // The back end sends the identifier map as JSON text.
            document["identifier_json"] =
                Json{{"phone", f.phone}, {"email", f.email}, {"registration_no", "REG-" + document.value("code", std::string())}};
            Json contacts = Json::array();
            // Only details that exist become contacts: the hospital gets a phone entry alone, the
            // education department an empty list.
            if (*f.phone) contacts.push_back({{"contact_type", "SITE_PHONE"}, {"contact_value", f.phone}});
            if (*f.email) contacts.push_back({{"contact_type", "EMAIL"}, {"contact_value", f.email}});
            document["contacts"] = contacts;
            server.resources().update(*row, document);
        }
        db.setMeta(QStringLiteral("facility_registry_demo_seeded"), QStringLiteral("1"));
    });
}

}  // namespace nuvra::sandbox
