#pragma once

#include <QString>
#include <QStringView>

namespace nuvra {

// The views of a list screen; stored by member name ("auto" for automatic).
enum class NuvraWorkbenchViewMode { automatic, table, cards, kanban, calendar };

// "auto", "table", "cards", "kanban" or "calendar".
QString workbenchViewModeName(NuvraWorkbenchViewMode mode);
// Any letter case; anything else is automatic.
NuvraWorkbenchViewMode workbenchViewModeFromString(QStringView text);

}  // namespace nuvra
