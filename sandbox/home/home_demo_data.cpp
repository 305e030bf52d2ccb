/*
 * Fills the database with the launcher's demo organizations, facilities, application assignments
 * and an invitation, and then with a My Work card per demo facility. Each of the two seedings has
 * its own flag in the database's meta table and does nothing once that flag is "1". Both also wait
 * for the base demo organization, and leave the flag unset when it is missing so that a later call
 * can try again. The home data has to come first, because three of the cards belong to facilities
 * it creates.
 */
#include "sandbox/home/home_demo_data.h"

#include "sandbox/access_guard.h"
#include "sandbox/demo_seed.h"
#include "sandbox/resource_store.h"
#include "sandbox/sandbox_server.h"

namespace nuvra::sandbox {

namespace {

// Every row goes to the one demo tenant. Organization and facility are the row's own columns,
// apart from the JSON document; an organization's row leaves both empty.
void add(SandboxServer& server, const char* collection, const QString& id, const QString& organization, const QString& facility,
         const Json& document) {
    ResourceRow row;
    row.collection = QLatin1String(collection);
    row.id = id;
    row.tenant = demo::tenantId;
    row.organization = organization;
    row.facility = facility;
    row.document = document;
    server.resources().insert(row);
}

// Organization and facility are pointers to the global id constants, so the table repeats no id
// and the pointers stay valid.
struct SeedAssignment {
    const char* id;
    const QString* organization;
    const QString* facility;
    const char* code;
    const char* nameEn;
    const char* nameAr;
    const char* route;
};

}  // namespace

void seedHomeDemoData(SandboxServer& server) {
    SandboxDatabase& db = server.database();
    if (db.meta(QStringLiteral("home_demo_seeded")) == QLatin1String("1")) return;
    // Returns without setting the flag, so the data is still added by a later call, once the base
    // seed is there.
    if (!server.resources().find(QLatin1String(organizationsCollection), demo::organizationId, {})) return;
    // Rows, membership and flag are written within one transaction. The flag comes last, so an
    // exception on the way leaves this code before the flag is set.
    db.transaction([&] {
        add(server, organizationsCollection, homedemo::healthOrganizationId, {}, {},
            Json{{"name", "Nuvra Health Network"},
                 {"name_ar", "شبكة نوفرا الصحية"},
                 {"code", "HEALTH-NET"},
                 {"status", "ACTIVE"}});
        // A facility's row names the facility itself in its facility column, so the id is passed
        // twice.
        add(server, facilitiesCollection, homedemo::fieldOfficeFacilityId, demo::organizationId, homedemo::fieldOfficeFacilityId,
            Json{{"name", "Field Collection Office"},
                 {"name_ar", "مكتب الجمع الميداني"},
                 {"code", "OFF-01"},
                 {"facility_type", "OFFICE"},
                 {"status", "ACTIVE"}});
        add(server, facilitiesCollection, homedemo::clinicFacilityId, homedemo::healthOrganizationId, homedemo::clinicFacilityId,
            Json{{"name", "City Clinic"},
                 {"name_ar", "عيادة المدينة"},
                 {"code", "CLN-01"},
                 {"facility_type", "CLINIC"},
                 {"status", "ACTIVE"}});
        add(server, facilitiesCollection, homedemo::hospitalFacilityId, homedemo::healthOrganizationId,
            homedemo::hospitalFacilityId,
            Json{{"name", "Riverside Hospital"},
                 {"name_ar", "مستشفى الضفة"},
                 {"code", "HSP-01"},
                 {"facility_type", "HOSPITAL"},
                 {"status", "ACTIVE"}});

        // Eight assignments: two in the laboratory facility, three in the education facility and
        // one each in the field office, the clinic and the hospital. The code "laboratory" occurs
        // four times with different names and routes, so an assignment is identified by its id and
        // not by its application code.
        const SeedAssignment assignments[] = {
            {"6f1c2a10-0000-4000-8000-000000002001", &demo::organizationId, &demo::laboratoryFacilityId, "laboratory",
             "Universal Laboratory Engine", "منظومة المختبر الشاملة", "/laboratory/shell"},
            {"6f1c2a10-0000-4000-8000-000000002002", &demo::organizationId, &demo::laboratoryFacilityId, "enterprise_admin",
             "Enterprise Administration", "إدارة المؤسسة", "/admin"},
            {"6f1c2a10-0000-4000-8000-000000002003", &demo::organizationId, &demo::educationFacilityId, "department",
             "University Attendance - Department", "نظام الحضور الجامعي - قسم", "/department"},
            {"6f1c2a10-0000-4000-8000-000000002004", &demo::organizationId, &demo::educationFacilityId, "teacher",
             "University Attendance - Instructor", "نظام الحضور الجامعي - أستاذ", "/teacher"},
            {"6f1c2a10-0000-4000-8000-000000002005", &demo::organizationId, &demo::educationFacilityId, "student",
             "University Attendance - Student", "نظام الحضور الجامعي - طالب", "/student"},
            {"6f1c2a10-0000-4000-8000-000000002006", &demo::organizationId, &homedemo::fieldOfficeFacilityId, "laboratory",
             "Field Collection Visits", "زيارات الجمع الميداني", "/laboratory/collection-visits"},
            {"6f1c2a10-0000-4000-8000-000000002007", &homedemo::healthOrganizationId, &homedemo::clinicFacilityId, "laboratory",
             "Clinic Laboratory", "مختبر العيادة", "/laboratory/shell"},
            {"6f1c2a10-0000-4000-8000-000000002008", &homedemo::healthOrganizationId, &homedemo::hospitalFacilityId, "laboratory",
             "Hospital Laboratory", "مختبر المستشفى", "/laboratory/shell"},
        };
        for (const SeedAssignment& a : assignments) {
            // The facility is stored twice: in the row, where the launch endpoint compares it, and
            // as facility_id in the document. There is no is_enabled entry, which launching reads
            // as enabled.
            add(server, applicationAssignmentsCollection, QString::fromLatin1(a.id), *a.organization, *a.facility,
                Json{{"facility_id", a.facility->toStdString()},
                     {"application_code", a.code},
                     {"application_name_en", a.nameEn},
                     {"application_name_ar", a.nameAr},
                     {"workspace_route", a.route},
                     {"status", "ACTIVE"}});
        }

        // The administrator works in the clinic of the second organization
        // and is invited to its hospital.
        server.users().addMembership(Membership{homedemo::adminUserId, demo::tenantId, homedemo::healthOrganizationId,
                                                homedemo::clinicFacilityId, QStringLiteral("STAFF")});
        // The invitation leads to the hospital while the membership above is for the clinic. They
        // must stay different: an active membership in the hospital would make accepting fail with
        // ALREADY_MEMBER. On acceptance role_code becomes the role of the new membership, here
        // MANAGER.
        add(server, invitationsCollection, homedemo::pendingInvitationId, homedemo::healthOrganizationId,
            homedemo::hospitalFacilityId,
            Json{{"invitee_user_id", homedemo::adminUserId.toStdString()},
                 {"invitee_email", demo::adminEmail.toStdString()},
                 {"organization_id", homedemo::healthOrganizationId.toStdString()},
                 {"organization_name", "Nuvra Health Network"},
                 {"organization_name_ar", "شبكة نوفرا الصحية"},
                 {"facility_id", homedemo::hospitalFacilityId.toStdString()},
                 {"facility_name", "Riverside Hospital"},
                 {"facility_name_ar", "مستشفى الضفة"},
                 {"role_code", "MANAGER"},
                 {"role_name", "Laboratory manager"},
                 {"role_name_ar", "مدير المختبر"},
                 {"membership_tier", "STAFF"},
                 {"status", "PENDING"}});
        db.setMeta(QStringLiteral("home_demo_seeded"), QStringLiteral("1"));
    });
}

namespace {

struct MyWorkCard {
    const QString* facility;
    const QString* organization;
    const char* id;
};

// The single table behind both seeding and lookup, so a card's id is the same in both. The array
// is static, which keeps the returned pointer valid after the call; its length comes back through
// `count`.
const MyWorkCard* myWorkCards(std::size_t& count) {
    static const MyWorkCard cards[] = {
        {&demo::laboratoryFacilityId, &demo::organizationId, "6f1c2a10-0000-4000-8000-000000008101"},
        {&demo::educationFacilityId, &demo::organizationId, "6f1c2a10-0000-4000-8000-000000008102"},
        {&homedemo::fieldOfficeFacilityId, &demo::organizationId, "6f1c2a10-0000-4000-8000-000000008103"},
        {&homedemo::clinicFacilityId, &homedemo::healthOrganizationId, "6f1c2a10-0000-4000-8000-000000008104"},
        {&homedemo::hospitalFacilityId, &homedemo::healthOrganizationId, "6f1c2a10-0000-4000-8000-000000008105"},
    };
    count = std::size(cards);
    return cards;
}

}  // namespace

// Compares facility ids one after the other. For the clinic the result is the id ending in 8104.
QString myWorkCardId(const QString& facilityId) {
    std::size_t count = 0;
    const MyWorkCard* cards = myWorkCards(count);
    for (std::size_t i = 0; i < count; ++i) {
        if (*cards[i].facility == facilityId) return QString::fromLatin1(cards[i].id);
    }
    return {};
}

void seedMyWorkCards(SandboxServer& server) {
    SandboxDatabase& db = server.database();
    // A flag separate from the one for the home data, so a database that was seeded with that data
    // earlier still receives the cards.
    if (db.meta(QStringLiteral("home_my_work_seeded")) == QLatin1String("1")) return;
    if (!server.resources().find(QLatin1String(organizationsCollection), demo::organizationId, {})) return;
    db.transaction([&] {
        std::size_t count = 0;
        const MyWorkCard* cards = myWorkCards(count);
        for (std::size_t i = 0; i < count; ++i) {
            const MyWorkCard& card = cards[i];
            // A card that is already stored is left as it is, and the loop goes on with the
            // remaining ones.
            if (server.resources().find(QLatin1String(applicationAssignmentsCollection), QString::fromLatin1(card.id), {})) {
                continue;
            }
            // The cards differ only in id, organization and facility; name, code and route are the
            // same everywhere.
            add(server, applicationAssignmentsCollection, QString::fromLatin1(card.id), *card.organization, *card.facility,
                Json{{"facility_id", card.facility->toStdString()},
                     {"application_code", platformApplicationCode},
                     {"application_name_en", "My Work"},
                     {"application_name_ar", "أعمالي"},
                     {"workspace_route", "/my-work"},
                     {"status", "ACTIVE"}});
        }
        // Set after the loop, so it also marks the work as done when every card was already
        // present.
        db.setMeta(QStringLiteral("home_my_work_seeded"), QStringLiteral("1"));
    });
}

}  // namespace nuvra::sandbox
