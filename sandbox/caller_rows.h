#pragma once

#include "platform/common/json.h"
#include "sandbox/resource_store.h"
#include "sandbox/sandbox_forward.h"

#include <QString>

namespace nuvra::sandbox {

// A new row of `collection` in the caller's tenant and organization, at
// `facility` where one is given, holding `document`: what a write stores.
// The store gives it an id unless one is set before it is inserted.
ResourceRow rowForCaller(const Caller& caller, const QString& collection, Json document = Json::object(),
                         const QString& facility = {});

}  // namespace nuvra::sandbox
