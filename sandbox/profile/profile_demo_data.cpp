/*
 * Fills the demo administrator's person row with birth, contact and address data, locks the
 * national id and adds three earlier sign-ins. A flag in the database's meta values makes this a
 * one-time job. The row comes from ownPersonRow, as it does for a real request, and the sessions
 * go straight into profile_sessions, so that table must exist before the call.
 */
#include "sandbox/profile/profile_demo_data.h"

#include "sandbox/access_guard.h"
#include "sandbox/demo_seed.h"
#include "sandbox/home/home_demo_data.h"
#include "sandbox/profile/own_person.h"
#include "sandbox/sandbox_database.h"
#include "sandbox/sandbox_server.h"

namespace nuvra::sandbox {

void seedProfileDemoData(SandboxServer& server) {
    SandboxDatabase& db = server.database();
    if (db.meta(QStringLiteral("profile_demo_seeded")) == QLatin1String("1")) return;
    const auto admin = server.users().findById(homedemo::adminUserId);
    // Leaves without setting the flag, so a later start that finds the account still seeds it.
    if (!admin) return;
    // Row, sessions and flag are written in one transaction, so the flag does not stand without
    // the data it vouches for.
    db.transaction([&] {
        // No request is at hand, so the caller ownPersonRow needs is put together by hand.
        Caller caller;
        caller.user = *admin;
        caller.tenant = demo::tenantId;
        caller.organization = demo::organizationId;
        const ResourceRow row = ownPersonRow(server, caller);
        Json document = row.document;
        document["national_id"] = "199012345678";
        document["date_of_birth"] = "1985-04-12";
        document["place_of_birth"] = "بغداد";
        document["phone"] = "07701234567";
        document["country"] = "العراق";
        document["governorate"] = "بغداد";
        document["city"] = "الكرادة";
        document["street_address"] = "شارع 62، محلة 903";
        // Replaces the whole policy object. updateProfile takes a missing flag as true, so the
        // national id is the one locked field.
        document["profile_editability"] = Json{{"canEditNationalId", false}};
        server.resources().update(row, document);
        struct Seeded {
            const char* id;
            const char* name;
            const char* type;
            const char* platform;
            const char* lastSeen;
        };
        for (const Seeded& s :
             {Seeded{profiledemo::laptopSessionId, "Office laptop", "DESKTOP", "Windows", "2026-12-18T08:15:00Z"},
              Seeded{profiledemo::phoneSessionId, "Galaxy S24", "MOBILE", "Android", "2026-12-17T19:40:00Z"},
              Seeded{profiledemo::tabletSessionId, "Reception desk", "BROWSER", "Web", "2026-12-10T11:05:00Z"}}) {
            // A session whose id is already stored is skipped and keeps its values.
            db.run(QStringLiteral("INSERT OR IGNORE INTO profile_sessions (id, user_id, family_id, device_name, device_type, "
                                  "platform_os, last_seen) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                   {QLatin1String(s.id), admin->id, QStringLiteral("seeded-") + QLatin1String(s.id), QLatin1String(s.name),
                    QLatin1String(s.type), QLatin1String(s.platform), QLatin1String(s.lastSeen)});
        }
        db.setMeta(QStringLiteral("profile_demo_seeded"), QStringLiteral("1"));
    });
}

}  // namespace nuvra::sandbox
