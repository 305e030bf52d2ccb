/*
 * Writes a fixed set of demo invitations into the sandbox store, one row and one creation event
 * per entry. Dates are counted back from the database clock, so the set shows the same mix of
 * open, expiring and lapsed invitations whenever it is seeded. A marker in the database meta data
 * makes later calls return at once. Facilities are looked up in the store, so they have to be
 * seeded before this runs.
 */
#include "sandbox/invitations/invitation_demo_data.h"

#include "sandbox/demo_seed.h"
#include "sandbox/home/invitation_lifecycle.h"
#include "sandbox/invitations/invitation_records.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/security/security_store.h"

namespace nuvra::sandbox {

namespace {

// Holds pointers only and owns nothing, so whatever an entry points to has to outlive the seed
// table.
struct SeedInvitation {
    const QString* id;
    const char* email;
    const QString* facility;
    const char* roleCode;
    const char* status;  // as stored; a pending one past its expiry reads EXPIRED
    int ageDays;         // created this many days ago
    int daysValid;       // expiry counted from creation
};

}  // namespace

void seedInvitationDemoData(SandboxServer& server) {
    SandboxDatabase& db = server.database();
    if (db.meta(QStringLiteral("invitation_demo_seeded")) == QLatin1String("1")) return;
    using namespace invitationdemo;
    // Named so that the bytes live to the end of the function; constData() of a temporary would
    // dangle inside the table.
    const QByteArray student = studentEmail.toUtf8();
    const SeedInvitation seeds[] = {
        {&pendingLaboratoryId, "new.analyst@example.com", &demo::laboratoryFacilityId, "LAB_TECHNICIAN", "PENDING", 1, 7},
        {&expiringSoonId, "night.shift@example.com", &demo::laboratoryFacilityId, "LAB_REVIEWER", "PENDING", 6, 7},
        {&acceptedId, "lab.viewer@demo.nuvra.local", &demo::laboratoryFacilityId, "LAB_VIEWER", "ACCEPTED", 9, 7},
        {&declinedId, "visiting.teacher@example.com", &demo::educationFacilityId, "DEPARTMENT_HEAD", "DECLINED", 8, 7},
        {&revokedId, "former.contractor@example.com", &demo::laboratoryFacilityId, "LAB_TECHNICIAN", "REVOKED", 12, 14},
        {&expiredId, "late.reply@example.com", &demo::educationFacilityId, "DEPARTMENT_HEAD", "PENDING", 10, 3},
        {&archivedId, "old.request@example.com", &demo::educationFacilityId, "DEPARTMENT_HEAD", "ARCHIVED", 30, 7},
        {&studentPendingId, student.constData(), &demo::educationFacilityId, "DEPARTMENT_HEAD", "PENDING", 2, 7},
    };
    const QDateTime now = db.now();
    db.transaction([&] {
        for (const SeedInvitation& seed : seeds) {
            const auto facility = server.resources().find(QLatin1String(facilitiesCollection), *seed.facility, ResourceScope{});
            // An entry without its facility is skipped, and the marker is still set below, so it
            // isn't added by a later call.
            if (!facility) continue;
            InvitationDraft draft;
            draft.email = QString::fromUtf8(seed.email);
            draft.facility = *facility;
            draft.role = security::roleByCode(server, facility->organization, QString::fromLatin1(seed.roleCode));
            draft.createdByName = QStringLiteral("Demo Administrator");
            ResourceRow row = newInvitationRow(server, draft);
            // The fixed id replaces the one from newInvitationRow(), so the demo rows can be
            // addressed by known ids.
            row.id = *seed.id;
            // With an age of 10 days and 3 days of validity, expiry falls 7 days ago, so the
            // stored PENDING reads EXPIRED. With 6 and 7 it falls one day ahead.
            const QDateTime created = now.addDays(-seed.ageDays);
            row.document["created_at"] = toStdString(SandboxDatabase::timestamp(created));
            row.document["expires_at"] = toStdString(SandboxDatabase::timestamp(created.addDays(seed.daysValid)));
            row.document["status"] = seed.status;
            if (QLatin1String(seed.status) == QLatin1String("ACCEPTED")) {
                row.document["accepted_at"] = toStdString(SandboxDatabase::timestamp(created.addDays(1)));
            } else if (QLatin1String(seed.status) == QLatin1String("REVOKED")) {
                row.document["revoked_at"] = toStdString(SandboxDatabase::timestamp(created.addDays(2)));
            }
            const ResourceRow stored = server.resources().insert(row);
            recordInvitationEvent(server, stored, QStringLiteral("INVITATION_CREATED"),
                                  Json{{"email", seed.email}, {"expires_in_days", seed.daysValid}});
        }
        // Set in the same transaction as the rows, so that the marker and the data belong
        // together.
        db.setMeta(QStringLiteral("invitation_demo_seeded"), QStringLiteral("1"));
    });
}

}  // namespace nuvra::sandbox
