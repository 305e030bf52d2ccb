#pragma once

#include "platform/common/json.h"

#include <QString>

namespace nuvra::sandbox::public_portals {

// The stored portal as the studio reads it: its seventeen profile keys.
Json profileOf(const Json& stored);

// Checks a draft body against the stored portal and gives the portal after
// the save; `slugTaken` tells whether another portal has the slug. Throws
// ApiError 400 (bad values) or 409 (a stale expectedContentHash).
Json savedDraft(const Json& stored, const Json& body, bool slugTaken, const QString& now, const QString& versionId);

// SHA-256 hex of the canonical JSON of the content a visitor sees.
QString contentHashOf(const Json& portal);

// The rendered page model of one language: the title of `language`, else of
// the default language; the visible blocks with their content in `language`,
// else in "ar".
Json previewOf(const Json& portal, const QString& facilityName, const QString& language, const QString& theme,
               const QString& colorMode);

}  // namespace nuvra::sandbox::public_portals
