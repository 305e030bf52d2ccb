/*
 * Seeds the profile rows behind an account lookup, plus a fixed set of extra accounts to list in
 * it. The seeding runs in one transaction and is guarded by a flag in the database's meta data, so
 * later starts leave the data alone. Existing demo accounts are profiled first and the lookup-only
 * ones after them, sharing one running number for their user codes. The organization and the demo
 * accounts have to exist before it runs.
 */
#include "sandbox/accounts/account_lookup_demo_data.h"

#include "sandbox/demo_rows.h"
#include "sandbox/demo_seed.h"
#include "sandbox/resource_store.h"
#include "sandbox/sandbox_database.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/user_directory.h"

#include <QUuid>

namespace nuvra::sandbox {

namespace {

// One row of the table below. Role and `laboratory` go into the membership, while `status` and
// `locked` are written to the profile row only, not to the user record built from it.
struct LookupAccount {
    const char* id;
    const char* username;
    const char* personName;  // nullptr: no person linked
    const char* roleCode;
    bool laboratory;  // a laboratory member, else organization-wide
    const char* status;
    bool locked;
};

// Lookup-only accounts: listed and assignable, never signed in with.
const LookupAccount lookupAccounts[] = {
    {"6f1c2a10-0000-4000-8000-000000004001", "former.analyst", "Samir Haddad", "LAB_TECHNICIAN", true, "ACTIVE", true},
    {"6f1c2a10-0000-4000-8000-000000004002", "service.scanner", nullptr, "LAB_TECHNICIAN", true, "ACTIVE", false},
    {"6f1c2a10-0000-4000-8000-000000004003", "amal.rashid", "Amal Rashid", "LAB_TECHNICIAN", true, "ACTIVE", false},
    {"6f1c2a10-0000-4000-8000-000000004004", "bilal.omar", "Bilal Omar", "LAB_TECHNICIAN", true, "ACTIVE", false},
    {"6f1c2a10-0000-4000-8000-000000004005", "dalia.nasser", "Dalia Nasser", "FACILITY_ADMIN", true, "ACTIVE", false},
    {"6f1c2a10-0000-4000-8000-000000004006", "elias.faris", "Elias Faris", "LAB_TECHNICIAN", true, "SUSPENDED", false},
    {"6f1c2a10-0000-4000-8000-000000004007", "farah.kamal", "Farah Kamal", "TEACHER", false, "ACTIVE", false},
    {"6f1c2a10-0000-4000-8000-000000004008", "ghassan.aziz", "Ghassan Aziz", "TEACHER", false, "ACTIVE", false},
    {"6f1c2a10-0000-4000-8000-000000004009", "hana.yousef", "Hana Yousef", "DEPARTMENT_HEAD", false, "ACTIVE", false},
    {"6f1c2a10-0000-4000-8000-000000004010", "imad.saleh", "Imad Saleh", "LAB_TECHNICIAN", true, "ACTIVE", false},
    {"6f1c2a10-0000-4000-8000-000000004011", "jana.mansour", "Jana Mansour", "TEACHER", false, "INACTIVE", false},
    {"6f1c2a10-0000-4000-8000-000000004012", "karim.abbas", "Karim Abbas", "LAB_TECHNICIAN", true, "ACTIVE", false},
    {"6f1c2a10-0000-4000-8000-000000004013", "layla.hamdan", "Layla Hamdan", "STUDENT", false, "ACTIVE", false},
    {"6f1c2a10-0000-4000-8000-000000004014", "majid.tarek", "Majid Tarek", "STUDENT", false, "ACTIVE", false},
    {"6f1c2a10-0000-4000-8000-000000004015", "nadia.issa", "Nadia Issa", "LAB_TECHNICIAN", true, "ACTIVE", false},
    {"6f1c2a10-0000-4000-8000-000000004016", "omar.zaki", "Omar Zaki", "TEACHER", false, "ACTIVE", false},
    {"6f1c2a10-0000-4000-8000-000000004017", "rania.fouad", "Rania Fouad", "LAB_TECHNICIAN", true, "ACTIVE", false},
    {"6f1c2a10-0000-4000-8000-000000004018", "sami.khalil", "Sami Khalil", "STUDENT", false, "ACTIVE", false},
};

// Stores the profile under the user's own id, which links the two without a separate key. Person
// fields arrive as `Json` so that they can be null for an account without a person.
void addProfile(SandboxServer& server, const QString& userId, const QString& userCode, const Json& personUuid,
                const Json& personName, const QString& status, bool locked) {
    insertDemoRow(server.resources(), accountProfilesCollection, userId,
                  Json{{"user_code", userCode.toStdString()},
                       {"person_uuid", personUuid},
                       {"person_name", personName},
                       {"status", status.toStdString()},
                       {"is_locked", locked}});
}

}  // namespace

// Gives the readable name of a role; a code missing from the table comes back unchanged, so the
// result is empty only for an empty code.
QString roleDisplayName(const QString& roleCode) {
    static const QHash<QString, QString> names{
        {QStringLiteral("ORG_ADMIN"), QStringLiteral("Organization Administrator")},
        {QStringLiteral("FACILITY_ADMIN"), QStringLiteral("Facility Administrator")},
        {QStringLiteral("LAB_TECHNICIAN"), QStringLiteral("Laboratory Technician")},
        {QStringLiteral("DEPARTMENT_HEAD"), QStringLiteral("Department Head")},
        {QStringLiteral("TEACHER"), QStringLiteral("Teacher")},
        {QStringLiteral("STUDENT"), QStringLiteral("Student")},
    };
    return names.value(roleCode, roleCode);
}

void seedAccountLookupDemoData(SandboxServer& server) {
    SandboxDatabase& db = server.database();
    if (db.meta(QStringLiteral("account_lookup_demo_seeded")) == QLatin1String("1")) return;
    // Returns without setting the flag, so a call made before the organization exists seeds
    // nothing and a later one can still do the work.
    if (!server.resources().find(QLatin1String(organizationsCollection), demo::organizationId, {})) return;
    // Rows and flag belong to the same transaction, so the flag is not committed without the data
    // it vouches for.
    db.transaction([&] {
        int number = 1;
        for (const DemoAccount& account : demoAccounts()) {
            const auto user = server.users().findByEmail(account.email);
            // A demo account that is not found is skipped before `number` is raised, so it leaves
            // no gap in the codes. Since the flag is set all the same, the account gets no profile
            // from a later call.
            if (!user) continue;
            // Codes are padded to at least four digits: 1 gives USR-0001 and 12 gives USR-0012,
            // while 10000 would simply grow to USR-10000.
            addProfile(server, user->id, QStringLiteral("USR-%1").arg(number++, 4, 10, QLatin1Char('0')),
                       (QStringLiteral("person-") + user->username).toStdString(), user->displayName.toStdString(),
                       QStringLiteral("ACTIVE"), false);
        }
        // `number` carries on from the loop above: after five profiled demo accounts, the first
        // entry here becomes USR-0006. Reordering or inserting table entries therefore changes the
        // codes of a newly seeded database.
        for (const LookupAccount& account : lookupAccounts) {
            UserAccount user;
            user.id = QString::fromLatin1(account.id);
            user.username = QString::fromLatin1(account.username);
            user.email = user.username + QStringLiteral("@lookup.demo.nuvra.local");
            // An account without a person is shown by its username, so service.scanner serves as
            // its own display name.
            user.displayName = account.personName ? QString::fromUtf8(account.personName) : user.username;
            // No password: the account is listed but cannot sign in.
            server.users().createUserWithHash(user, QString(), false);
            // An empty facility makes the membership organization-wide, which `AccessGuard`
            // accepts for any facility of the organization. The user is created first because the
            // membership refers to its id.
            server.users().addMembership({user.id, demo::tenantId, demo::organizationId,
                                          account.laboratory ? demo::laboratoryFacilityId : QString(),
                                          QString::fromLatin1(account.roleCode)});
            // Person id and name are both set or both null, depending on `personName` alone. The
            // id is derived from the username, in the same "person-" form as for the demo
            // accounts; for service.scanner both fields are null.
            const Json personUuid =
                account.personName ? Json((QStringLiteral("person-") + user.username).toStdString()) : Json(nullptr);
            const Json personName = account.personName ? Json(account.personName) : Json(nullptr);
            addProfile(server, user.id, QStringLiteral("USR-%1").arg(number++, 4, 10, QLatin1Char('0')), personUuid, personName,
                       QString::fromLatin1(account.status), account.locked);
        }
        db.setMeta(QStringLiteral("account_lookup_demo_seeded"), QStringLiteral("1"));
    });
}

}  // namespace nuvra::sandbox
