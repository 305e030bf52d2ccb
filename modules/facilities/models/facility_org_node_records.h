#pragma once

#include "platform/common/api_query.h"
#include "platform/common/json.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace nuvra {

// One organizational unit of a facility. Read strictly: a member of the
// wrong JSON kind fails the whole read (FacilityRecordError).
struct FacilityOrgNodeDTO {
    QString id;
    QString facilityId;
    QString nodeType = QStringLiteral("DEPARTMENT");
    QString code;
    QString name;
    std::optional<QString> facilityName;
    std::optional<QString> facilityCode;
    std::optional<QString> parentId;  // none: a top-level unit
    std::optional<QString> parentName;
    std::optional<QString> description;
    qint64 depth = 0;
    qint64 childrenCount = 0;
    Json metadata = Json::object();
    bool isActive = true;
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> updatedAt;

    static FacilityOrgNodeDTO fromJson(const Json& json);
    Json toJson() const;
};

// The registry query of units; the page size is always 20.
struct FacilityOrgNodeFilterDTO {
    static constexpr int kPageSize = 20;

    std::optional<QString> facilityId;
    std::optional<QString> nodeType;
    std::optional<bool> isActive;
    std::optional<QString> search;
    int page = 1;

    // A field that is not given keeps the current value; one given as an
    // empty optional clears it, so "all" can be chosen again.
    struct Changes {
        std::optional<std::optional<QString>> facilityId;
        std::optional<std::optional<bool>> isActive;
        std::optional<std::optional<QString>> nodeType;
        std::optional<int> page;
        std::optional<std::optional<QString>> search;
    };
    FacilityOrgNodeFilterDTO copyWith(const Changes& changes) const;

    // page, page_size, then facility_id, node_type, is_active and the trimmed
    // search, each only when set and not empty.
    ApiQuery toQueryParams() const;

    bool operator==(const FacilityOrgNodeFilterDTO&) const = default;
};

// The body of a new unit: texts trimmed, an empty parent or description left out.
struct FacilityOrgNodeCreateDTO {
    QString facilityId;
    QString nodeType = QStringLiteral("DEPARTMENT");
    QString code;
    QString name;
    std::optional<QString> parentId;
    std::optional<QString> description;

    Json toJson() const;
};

// The body of an edit: only the name and the description ever change.
struct FacilityOrgNodeUpdateDTO {
    QString name;
    std::optional<QString> description;

    Json toJson() const;
};

// The body of a move; none stands for the top level and is sent as null.
struct FacilityOrgNodeMoveDTO {
    std::optional<QString> newParentId;

    Json toJson() const;
};

// The flat tree of a facility's units, linked by parent id.
struct FacilityOrgNodeTreeResponseDTO {
    QString facilityId;
    std::optional<QString> facilityName;
    std::vector<FacilityOrgNodeDTO> nodes;
    qint64 totalNodes = 0;

    static FacilityOrgNodeTreeResponseDTO fromJson(const Json& json);
};

}  // namespace nuvra
