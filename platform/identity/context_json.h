#pragma once

#include "platform/common/json.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <string_view>

// Readers shared by the runtime context records: tolerant for texts, strict
// (ContextFormatError) where a member must have one JSON kind.
namespace nuvra::contextjson {

// A scalar's text form (numbers keep their digits, booleans are "true"/"false").
QString scalarText(const Json& value);
// The member's text form, or `fallback` when missing, null or not a scalar.
QString text(const Json& object, std::string_view key, const QString& fallback = {});
// The first key that is present and not null, read as text.
QString firstText(const Json& object, std::string_view first, std::string_view second);
// True only for the JSON value true.
bool isTrue(const Json& object, std::string_view key);

// Missing or null gives nothing; another kind throws.
std::optional<qint64> strictInt(const Json& object, std::string_view key);
std::optional<bool> strictBool(const Json& object, std::string_view key);
const Json* strictObject(const Json& object, std::string_view key);
const Json* strictList(const Json& object, std::string_view key);
// Each element's text form.
QStringList textList(const Json& list);

Json textListJson(const QStringList& texts);

}  // namespace nuvra::contextjson
