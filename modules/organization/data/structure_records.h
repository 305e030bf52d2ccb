#pragma once

#include "platform/network/base_read_repository.h"

#include <QString>

#include <optional>
#include <vector>

namespace nuvra {

struct DepartmentDTO {
    std::optional<QString> id;
    QString code;
    QString name;
    std::optional<QString> parentUnit;
    std::optional<QString> managerName;
    qint64 staffCount = 0;
    std::optional<QString> createdAt;
};

struct UnitDTO {
    std::optional<QString> id;
    QString code;
    QString name;
    QString unitType = QStringLiteral("UNIT");
    std::optional<QString> parentUnit;
};

struct OrgNodeDTO {
    std::vector<OrgNodeDTO> children;
    std::optional<QString> id;
    QString code;
    QString name;
    QString type = QStringLiteral("UNIT");
};

// The created organization as the create call answers it.
struct OrganizationDTO {
    std::optional<QString> id;
    std::optional<QString> code;
    QString name;
    std::optional<QString> status;
};

// Strict mappers: text fields must be JSON texts (or null); any other kind
// throws StructureFieldError. Departments and units prefer "unit_code",
// tree nodes prefer "code".
class DepartmentMapper final : public BaseDtoMapper<DepartmentDTO> {
public:
    DepartmentDTO fromJson(const Json& json) const override;
};

class UnitMapper final : public BaseDtoMapper<UnitDTO> {
public:
    UnitDTO fromJson(const Json& json) const override;
};

class OrgTreeMapper final : public BaseDtoMapper<OrgNodeDTO> {
public:
    OrgNodeDTO fromJson(const Json& json) const override;
};

class OrganizationMapper final : public BaseDtoMapper<OrganizationDTO> {
public:
    OrganizationDTO fromJson(const Json& json) const override;
};

}  // namespace nuvra
