#pragma once

#include "platform/design_system/design_forward.h"

#include <QString>

class QWidget;

namespace nuvra {

// A raised card of one list entry: its title and subtitle as plain text, and
// one control at the end (an export or delete button).
design::NuvraCard* makeThemeListCard(const QString& objectName, const QString& title, const QString& subtitle, QWidget* trailing,
                                     QWidget* parent = nullptr);

}  // namespace nuvra
