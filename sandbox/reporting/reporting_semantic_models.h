#pragma once

#include "platform/common/json.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace nuvra::sandbox::reporting {

// The laboratory's reporting application and its two semantic models.
inline constexpr char kApplication[] = "laboratory.construction";
inline constexpr char kOperationsModel[] = "laboratory.operations";
inline constexpr char kRequestsModel[] = "laboratory.requests";
// The application family; its requests model serves every laboratory application.
inline constexpr char kLaboratoryFamily[] = "laboratory";

// The data sources of `application` (none for another one).
Json dataSourcesOf(const QString& application);
// The catalog of one model, or none when the pair is unknown.
std::optional<Json> catalogOf(const QString& application, const QString& model);
// Every field, dimension and measure code of a catalog.
QStringList memberCodesOf(const Json& catalog);
// The member's entry of a catalog, or null.
Json memberOf(const Json& catalog, const QString& code);

}  // namespace nuvra::sandbox::reporting
