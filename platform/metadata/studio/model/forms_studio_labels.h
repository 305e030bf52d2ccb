#pragma once

#include "platform/metadata/builder/dynamic_field_type.h"

#include <QString>

// The forms studio's built-in names of types, scope levels and entity icons.
namespace nuvra::metadata::studio {

// Arabic when right to left, else English.
inline QString pick(bool rightToLeft, const QString& arabic, const QString& english) { return rightToLeft ? arabic : english; }

QString typeLabel(DynamicFieldType type, bool rightToLeft);
// Material icon name of a type in the catalog.
QString typeIcon(DynamicFieldType type);
QString scopeLabel(const QString& scopeType, bool rightToLeft);
// By the entity type's code alone; four squares for any other code.
QString entityIcon(const QString& code);

}  // namespace nuvra::metadata::studio
