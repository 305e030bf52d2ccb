#pragma once

#include <QVariantMap>

#include <optional>

class QObject;

namespace nuvra {

// The route arguments a frame keeps in its history for the page it builds:
// the frame marks its content area before it calls a page builder, and the
// builder reads them from the parent it is given. So a page rebuilt on Back
// gets the arguments it was first opened with.
namespace PageRouteArguments {
// Marks `host`; none clears the mark.
void set(QObject* host, const std::optional<QVariantMap>& arguments);
// Those of the nearest marked object from `object` up its parents; none
// when no object on the way is marked or the mark holds none.
std::optional<QVariantMap> of(const QObject* object);
}  // namespace PageRouteArguments

}  // namespace nuvra
