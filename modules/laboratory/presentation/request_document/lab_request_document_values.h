#pragma once

#include "modules/laboratory/services/materials/lab_material_nature_classifier.h"

#include <QString>

#include <optional>

namespace nuvra::lab {

// The values the official request document shows, each a pure function of
// its arguments and the current language.
namespace LabRequestDocumentValues {

// Text for the page: < > & " ' and % escaped, for element text and for
// attribute values in double quotes alike.
QString html(const QString& text);

// Base64 first (given a PNG data prefix when it has none), else the URL
// (a path from "/" gets the API origin); none without either.
std::optional<QString> resolveLogoSrc(const std::optional<QString>& logoUrl, const std::optional<QString>& logoBase64);
// The 90 by 75 drawing of a flask shown when the laboratory has no logo.
QString generateFallbackLogoSvg();
// "YYYY-MM-DD HH:MM" and the translated period. A time with a UTC mark or
// an offset is shown in local time; a text that does not parse stays as it
// is, cut to 10 characters.
QString formatDate(const std::optional<QString>& text);
QString resolveDeliveryMode(const QString& mode);
// An empty status prints "-".
QString resolveStatus(const QString& status);
QString materialLabel(LabMaterialNature nature);
QString resolveStorageAndContainer(LabMaterialNature nature, const std::optional<QString>& containerCode = std::nullopt);
// A text of the "laboratory" namespace.
QString t(const char* key);

}  // namespace LabRequestDocumentValues

}  // namespace nuvra::lab
