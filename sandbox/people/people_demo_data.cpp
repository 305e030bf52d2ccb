/*
 * Fills the persons collection in two passes inside one transaction: first a linked person for
 * each listed account profile that names one, then the fixed offline persons. Both passes go
 * through addPerson, which turns a running number into the person code and the creation time. The
 * number after the last one is stored for createPerson to continue from. The account profiles must
 * be in the store beforehand: a completed run sets a marker, and later runs return at once without
 * looking for new profiles.
 */
#include "sandbox/people/people_demo_data.h"

#include "sandbox/access_guard.h"
#include "sandbox/accounts/account_lookup_demo_data.h"
#include "sandbox/demo_rows.h"
#include "sandbox/demo_seed.h"
#include "sandbox/resource_store.h"
#include "sandbox/sandbox_database.h"
#include "sandbox/sandbox_server.h"

namespace nuvra::sandbox {

namespace {
// phoneKey names the document key that phone is stored under, so a row can carry its number as
// "mobile" and have no "phone" at all.
struct DemoPerson {
    const char* firstName;
    const char* surname;
    const char* gender;
    const char* status;
    const char* phoneKey;
    const char* phone;
    const char* nationalId;
};

// Offline identities and patients: no account.
const DemoPerson offlinePersons[] = {
    {"زينب", "الحسيني", "F", "ACTIVE", "phone", "+9647701000001", "199001010001"},
    {"Ahmed", "Kareem", "M", "ACTIVE", "phone", "+9647701000002", "198505050002"},
    {"Maryam", "Salim", "F", "INACTIVE", "phone", "+9647701000003", "199212120003"},
    {"Yusuf", "Haddad", "M", "MERGED", "phone", "+9647701000004", "197707070004"},
    {"Huda", "Jaber", "F", "merged", "phone", "+9647701000005", "199303030005"},
    {"Tariq", "Nouri", "M", "ACTIVE", "mobile", "+9647701000006", "198808080006"},
    {"", "", "M", "ACTIVE", "phone", "", ""},
    {"Salma", "Rashid", "F", "ACTIVE", "phone", "+9647701000008", "200001010008"},
    {"Khalid", "Mahmoud", "M", "INACTIVE", "phone", "", "199404040009"},
    {"Noor", "Adel", "F", "ACTIVE", "phone", "+9647701000010", ""},
    {"Basim", "Lateef", "M", "ACTIVE", "phone", "+9647701000011", "198101010011"},
};

// Number 42 gives code P-0042, creation time 08:42 and, without an id of its own, an id ending in
// 1242. A higher number therefore sorts as newer in the list.
void addPerson(SandboxServer& server, int number, Json document) {
    const QString id = document.contains("id")
                           ? readText(document, "id")
                           : QStringLiteral("6f1c2a10-0000-4000-8000-0000000012%1").arg(number, 2, 10, QLatin1Char('0'));
    // The id belongs to the row; personJson puts it back into the answer.
    document.erase("id");
    document["person_code"] = QStringLiteral("P-%1").arg(number, 4, 10, QLatin1Char('0')).toStdString();
    document["created_at"] = QStringLiteral("2026-01-01T08:%1:00Z").arg(number, 2, 10, QLatin1Char('0')).toStdString();
    insertDemoRow(server.resources(), personsCollection, id, std::move(document));
}
}  // namespace

void seedPeopleDemoData(SandboxServer& server) {
    SandboxDatabase& db = server.database();
    if (db.meta(QStringLiteral("people_demo_seeded")) == QLatin1String("1")) return;
    // Leaves the marker unset, so a later call can still seed once the organization exists.
    if (!server.resources().find(QLatin1String(organizationsCollection), demo::organizationId, {})) return;
    db.transaction([&] {
        int number = 1;
        ListQuery profiles;
        profiles.collection = QLatin1String(accountProfilesCollection);
        profiles.scope.organization = demo::organizationId;
        profiles.limit = 1000;
        for (const ResourceRow& profile : server.resources().list(profiles).rows) {
            const QString personId = readText(profile.document, "person_uuid");
            // Skipped profiles use up no number.
            if (personId.isEmpty()) continue;
            // The first word becomes the first name and the rest the surname: "One Two Three"
            // gives "One" and "Two Three".
            const QStringList names = readText(profile.document, "person_name").split(QLatin1Char(' '), Qt::SkipEmptyParts);
            addPerson(server, number++,
                      Json{{"id", personId.toStdString()},
                           {"first_name", names.value(0).toStdString()},
                           {"surname", names.mid(1).join(QLatin1Char(' ')).toStdString()},
                           {"gender", "M"},
                           {"status", "ACTIVE"},
                           {"has_user_account", true},
                           {"user_account_id", profile.id.toStdString()},
                           {"user_account_status", readText(profile.document, "status").toStdString()}});
        }
        // Person numbers 40 on name the offline persons' ids.
        number = std::max(number, 40);
        for (const DemoPerson& person : offlinePersons) {
            Json document{{"gender", person.gender}, {"status", person.status}, {"has_user_account", false}};
            // Empty text leaves the key out instead of storing "", so the seventh entry becomes a
            // person without name, phone or national id.
            if (*person.firstName) document["first_name"] = person.firstName;
            if (*person.surname) document["surname"] = person.surname;
            if (*person.phone) document[person.phoneKey] = person.phone;
            if (*person.nationalId) document["national_id"] = person.nationalId;
            addPerson(server, number++, std::move(document));
        }
        // With at most 39 linked persons the eleven offline ones take 40 to 50, so 51 is stored
        // here.
        db.setMeta(QStringLiteral("people_next_number"), QString::number(number));
        db.setMeta(QStringLiteral("people_demo_seeded"), QStringLiteral("1"));
    });
}

}  // namespace nuvra::sandbox
