#pragma once

#include "platform/common/json.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace nuvra::sandbox::my_work {

inline constexpr const char* kNativeProvider = "NATIVE_TASKS";

// How a viewer relates to a stored item (a task or a demo item; both keep
// the same assignment fields).
struct Relation {
    bool personal = false;      // assigned to or claimed by the viewer
    bool shared = false;        // the viewer is a candidate
    bool assignedByMe = false;  // created by the viewer for someone else
    bool watching = false;

    bool visible() const { return personal || shared || assignedByMe || watching; }
    bool inScope(const QString& scope) const;
};

// `pools`: the work groups and queues whose tasks the viewer may take.
Relation relationOf(const Json& stored, const QString& viewer, const QStringList& pools);
bool isTerminal(const QString& status);
// The inbox actions the viewer may take on a stored demo item now.
QStringList itemActions(const Json& stored, const QString& provider, const QString& viewer, const QStringList& pools);
// The status an action leaves an item of this provider in (empty: unchanged).
QString statusAfter(const QString& action, const QString& provider);
int priorityRank(const QString& priority);
// The 16 hex digits of SHA-256 over the given text.
QString shortDigest(const QByteArray& text);

}  // namespace nuvra::sandbox::my_work
