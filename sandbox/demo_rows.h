#pragma once

#include "platform/common/json.h"
#include "sandbox/sandbox_forward.h"

#include <QString>

namespace nuvra::sandbox {

// Stores `document` in `collection` as a row of the demo tenant and
// organization, at `facility` and under `parent` where they are given; an
// empty `id` gets a fresh one. The demo seeds and the tests that add to them
// write their rows through it.
ResourceRow insertDemoRow(ResourceStore& store, const QString& collection, const QString& id, Json document,
                          const QString& facility = {}, const QString& parent = {});

// True the first time the demo rows of `family` are seeded on this database,
// which it marks: rows the user later removes or replaces are never seeded again.
bool firstDemoSeeding(ResourceStore& store, const QString& family);

}  // namespace nuvra::sandbox
