#pragma once

#include "platform/design_system/components/lookup/nuvra_lookup_field_registry.h"
#include "platform/design_system/components/lookup/nuvra_lookup_types.h"

#include <QString>
#include <QVariant>

#include <optional>

class QWidget;

namespace nuvra {

// Start-up registration of the work-group pages and lookup field.
class WorkGroupsRegistrar {
public:
    // The registry screen under "enterprise.work_groups.registry" and
    // "enterprise.facilities.work_groups".
    static void registerPages();
    // The field "work_groups.work_group".
    static void registerLookups();

    // A map's "facilityId", else its "id", in text form; none otherwise.
    static std::optional<QString> facilityIdFrom(const std::optional<QVariant>& arguments);

    // How a lookup field request is scoped.
    struct FieldScope {
        QString facilityId;  // empty: not scoped
        QString objectName;  // "work_group_lookup_" + the facility id
        std::optional<design::NuvraLookupScope> scope;
        QVariantMap filters;
    };
    static FieldScope fieldScopeFor(const design::NuvraLookupFieldRequest& request, const QString& contextFacilityId);
    static QWidget* buildField(QWidget* parent, const design::NuvraLookupFieldRequest& request);
};

}  // namespace nuvra
