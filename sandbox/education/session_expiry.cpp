/*
 * Ends overdue sessions with a single UPDATE that copies each row's own ends_at into closed_at,
 * not the current time.
 */
#include "sandbox/education/session_expiry.h"

#include "sandbox/sandbox_database.h"

namespace nuvra::sandbox::education {

void closeExpiredSessions(SandboxDatabase& db) {
    db.run("UPDATE edu_sessions SET status = 'CLOSED', closed_at = ends_at WHERE status = 'OPEN' AND ends_at <= ?",
           {SandboxDatabase::timestamp(db.now())});
}

}  // namespace nuvra::sandbox::education
