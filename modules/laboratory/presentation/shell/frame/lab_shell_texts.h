#pragma once

#include "modules/laboratory/presentation/shell/frame/lab_breadcrumbs.h"

#include <QString>

namespace nuvra::lab {

// A key of the laboratory's catalog namespace.
QString labText(const char* key);
QString labText(const QString& key);
// The shown label of a breadcrumb entry.
QString labCrumbText(const LabCrumb& crumb);

}  // namespace nuvra::lab
