/*
 * Fills a new database with the demo tenant, its organization, two facilities and a set of users
 * with roles, and lists those same users as demo accounts. One table, seedUsers, feeds both the
 * list and the seeding, so the two agree. Seeding runs in one transaction and ends by setting a
 * flag in the database, which turns later calls into no-ops.
 */
#include "sandbox/demo_seed.h"

#include "sandbox/access_guard.h"
#include "sandbox/resource_store.h"
#include "sandbox/sandbox_database.h"
#include "sandbox/user_directory.h"

namespace nuvra::sandbox {

namespace {

// Holds the addresses of the id strings, not copies, so building the table does not read them
// during static initialization and a facility can be recognized by its address.
struct SeedUser {
    const QString* id;
    const char* email;
    const char* username;
    const char* displayName;
    const char* roleCode;
    const QString* facility;  // nullptr: the whole organization
};

// Used where a user has no facility pointer; being a const QString, it matches the type of the
// other branch of that conditional.
const QString noFacility;

// A 32 by 32 flask badge, so the laboratory's chrome shows a facility logo.
constexpr char laboratoryLogoBase64[] =
    "iVBORw0KGgoAAAANSUhEUgAAACAAAAAgCAYAAABzenr0AAAAfElEQVR42u3XwRHAIAgEQPtNBVZvKkCRuwAamPF77EugtSq0+jN8m2lfWGM6BGkOI4RAqbi"
    "ISZgJsIVYBJkBKoQiBAIsEaEAZQAMEBEF+DcAbO6GoAHYf0ABLgEAk5A3EcMBxmXEbSmBAIy1zAw4cytOcRekuIzS3IYf1AvZH7tPk5QZkwAAAABJRU5ErkJggg="
    "=";

// A row added here shows up in demoAccounts at once, but gets a user only in databases that have
// not been seeded yet.
const SeedUser seedUsers[] = {
    {&demo::users::admin, "admin@demo.nuvra.local", "admin", "Demo Administrator", "ORG_ADMIN", nullptr},
    {&demo::users::labAdmin, "lab.admin@demo.nuvra.local", "lab.admin", "Laboratory Administrator", "FACILITY_ADMIN",
     &demo::laboratoryFacilityId},
    {&demo::users::technician, "lab.technician@demo.nuvra.local", "lab.technician", "Laboratory Technician", "LAB_TECHNICIAN",
     &demo::laboratoryFacilityId},
    {&demo::users::labReviewer, "lab.reviewer@demo.nuvra.local", "lab.reviewer", "Laboratory Reviewer", "LAB_REVIEWER",
     &demo::laboratoryFacilityId},
    {&demo::users::labDirector, "lab.director@demo.nuvra.local", "lab.director", "Laboratory Director", "LAB_DIRECTOR",
     &demo::laboratoryFacilityId},
    {&demo::users::labViewer, "lab.viewer@demo.nuvra.local", "lab.viewer", "Laboratory Viewer", "LAB_VIEWER",
     &demo::laboratoryFacilityId},
    {&demo::users::departmentHead, "department.head@demo.nuvra.local", "department.head", "Department Head", "DEPARTMENT_HEAD",
     &demo::educationFacilityId},
    {&demo::users::teacher, "teacher@demo.nuvra.local", "teacher", "Demo Teacher", "TEACHER", &demo::educationFacilityId},
    {&demo::users::student, "student@demo.nuvra.local", "student", "Demo Student", "STUDENT", &demo::educationFacilityId},
};

// Puts the row in the demo tenant and passes the facility on as given.
void addResource(ResourceStore& resources, const QString& collection, const QString& id, const QString& facility,
                 const Json& document) {
    ResourceRow row;
    row.collection = collection;
    row.id = id;
    row.tenant = demo::tenantId;
    // The tenant stands above its organizations, so its own row names none.
    row.organization = collection == QLatin1String("tenants") ? QString() : demo::organizationId;
    row.facility = facility;
    row.document = document;
    resources.insert(row);
}

}  // namespace

const std::vector<DemoAccount>& demoAccounts() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const std::vector<DemoAccount> accounts = [] {
        std::vector<DemoAccount> out;
        for (const SeedUser& u : seedUsers) {
            QString scope = QStringLiteral("organization");
            // Compares addresses, not id values, which works because seedUsers points at these
            // same two constants. A user of some third facility would be listed as "organization"
            // until a line is added for it.
            if (u.facility == &demo::laboratoryFacilityId) scope = QStringLiteral("laboratory facility");
            if (u.facility == &demo::educationFacilityId) scope = QStringLiteral("education department");
            out.push_back(
                {QString::fromLatin1(u.email), QString::fromLatin1(u.roleCode), QString::fromLatin1(u.displayName), scope});
        }
        return out;
    }();
    return accounts;
}

bool seedDemoData(SandboxDatabase& db, ResourceStore& resources, UserDirectory& users, const QString& password) {
    // On a seeded database the password argument has no effect: existing demo users are not
    // touched.
    if (db.meta(QStringLiteral("demo_seeded")) == QLatin1String("1")) return false;
    db.transaction([&] {
        // The tenant names its founding organization before that row is inserted; this works
        // without a second write because the demo ids are fixed in advance.
        addResource(
            resources, QStringLiteral("tenants"), demo::tenantId, {},
            Json{{"name", "Nuvra Demo"}, {"code", "DEMO"}, {"founding_organization_id", demo::organizationId.toStdString()}});
        addResource(resources, QLatin1String(organizationsCollection), demo::organizationId, {},
                    Json{{"name", "Nuvra Demo Organization"},
                         {"name_ar", "مؤسسة نوفرا التجريبية"},
                         {"code", "DEMO-ORG"},
                         {"status", "ACTIVE"}});
        // A facility's row carries its own id as its facility too, while the tenant and
        // organization rows pass none.
        addResource(resources, QLatin1String(facilitiesCollection), demo::laboratoryFacilityId, demo::laboratoryFacilityId,
                    Json{{"name", "Central Laboratory"},
                         {"name_ar", "المختبر المركزي"},
                         {"code", "LAB-01"},
                         {"facility_type", "LABORATORY"},
                         {"status", "ACTIVE"},
                         {"logo_base64", laboratoryLogoBase64}});
        addResource(resources, QLatin1String(facilitiesCollection), demo::educationFacilityId, demo::educationFacilityId,
                    Json{{"name", "Education Department"},
                         {"name_ar", "قسم التعليم"},
                         {"code", "EDU-01"},
                         {"facility_type", "EDUCATION_DEPARTMENT"},
                         {"status", "ACTIVE"}});
        // Hashes the one shared password once per user in a single batch, ahead of the loop. The
        // loop reads hashes by the index of the user, so the count asked for must stay the size of
        // seedUsers.
        const std::vector<QString> hashes = users.hashInParallel(password, std::size(seedUsers));
        for (std::size_t i = 0; i < std::size(seedUsers); ++i) {
            const SeedUser& u = seedUsers[i];
            const UserAccount account =
                users.createUserWithHash(UserAccount{*u.id, QString::fromLatin1(u.email), QString::fromLatin1(u.username),
                                                     QString::fromLatin1(u.displayName), true},
                                         hashes[i], true);
            // The membership uses the id of the account that was returned, so the user has to be
            // created first. A null facility, as for the admin, gives a membership of the whole
            // organization.
            users.addMembership(Membership{account.id, demo::tenantId, demo::organizationId,
                                           u.facility ? *u.facility : noFacility, QString::fromLatin1(u.roleCode)});
        }
        // Set last, so the flag is reached only after the steps above have returned without
        // throwing.
        db.setMeta(QStringLiteral("demo_seeded"), QStringLiteral("1"));
    });
    return true;
}

}  // namespace nuvra::sandbox
