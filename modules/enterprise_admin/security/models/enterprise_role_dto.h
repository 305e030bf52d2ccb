#pragma once

#include "platform/common/json.h"
#include "platform/network/base_read_repository.h"

#include <QString>

#include <optional>

namespace nuvra {

// A security role row.
struct EnterpriseRoleDTO {
    QString id;
    QString code;
    QString name;
    QString description;
    qint64 permissionsCount = 0;
    qint64 usersCount = 0;
    bool isSystemRole = false;
    bool isActive = true;
    std::optional<QString> createdAt;
    // Whether the signed-in person may give the role by assignment or by
    // invitation, and the back end's reason code when not.
    bool grantable = true;
    QString grantRefusal;
    bool invitable = true;
    QString invitationRefusal;

    // The reading of a role answer after a create: uuid first, with the
    // defaults "ROLE-CUSTOM" and "دور تخصصي".
    static EnterpriseRoleDTO fromJson(const Json& json);
    bool operator==(const EnterpriseRoleDTO&) const = default;
};

// The role catalog's own reading: id first, texts empty by default.
class SecurityRoleCatalogDtoMapper final : public BaseDtoMapper<EnterpriseRoleDTO> {
public:
    EnterpriseRoleDTO fromJson(const Json& json) const override;
};

}  // namespace nuvra
