#pragma once

#include "platform/common/ordered_map.h"
#include "platform/metadata/builder/builder_field.h"
#include "platform/metadata/models/dynamic_attribute_entity_target_dto.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

namespace nuvra::metadata::studio {

// What the forms studio page shows.
struct FormsStudioState {
    bool loading = true;
    bool saving = false;
    std::optional<QString> error;
    QList<DynamicAttributeEntityTargetDTO> entities;
    QString selectedEntityType = QStringLiteral("Facility");
    QString selectedScopeType = QStringLiteral("GLOBAL");
    QList<BuilderField> fields;
    OrderedMap<QVariant> playgroundValues;
    QString searchQuery;
};

// What the tabs ask of the page; fields are named by their row key (id).
struct FormsStudioActions {
    std::function<void()> addField;
    std::function<void(const QString& id)> editField;
    std::function<void(const QString& id)> removeField;
    std::function<void(int from, int to)> moveField;
    std::function<void(const QString& query)> search;
    std::function<void(const QString& key, const QVariant& value)> playgroundChanged;
    std::function<void(const QString& code)> chooseEntity;
};

}  // namespace nuvra::metadata::studio
