/*
 * Reads the rooms of one facility into a JSON array, either the whole list or a single room.
 */
#include "sandbox/education/education_rooms.h"

#include "sandbox/sandbox_database.h"

#include <QSqlQuery>

namespace nuvra::sandbox::education {

Json facilityRooms(SandboxDatabase& db, const QString& facility, const QString& id) {
    // The placeholders are positional, so id is bound twice. The facility is always part of the
    // filter, so a room of another facility gives an empty array, not an error. Rooms with the
    // same code keep a steady order through their id.
    QSqlQuery q = db.run(
        "SELECT id, code, name, room_kind, capacity FROM edu_rooms WHERE facility = ? AND (? = '' OR id = ?) ORDER BY code, id",
        {facility, id, id});
    Json rooms = Json::array();
    while (q.next()) {
        rooms.push_back(Json{{"id", toStdString(q.value(0).toString())},
                             {"code", toStdString(q.value(1).toString())},
                             {"name", toStdString(q.value(2).toString())},
                             {"room_kind", toStdString(q.value(3).toString())},
                             {"capacity", q.value(4).toLongLong()}});
    }
    return rooms;
}

}  // namespace nuvra::sandbox::education
