#pragma once

#include "platform/common/json.h"

#include <QString>

#include <optional>

namespace nuvra::sandbox::public_portals {

// Links and images of the blocks end up on a public page: links may be
// "#...", "/..." or http(s); the map value may also be a
// pair of coordinates; images only http(s) or this server's branding
// files. The first refused value, as "<key>: <value>", or none.
std::optional<QString> refusedBlockLink(const Json& blocks);

bool isSafePortalLink(const QString& link);
bool isSafePortalImage(const QString& image);

}  // namespace nuvra::sandbox::public_portals
