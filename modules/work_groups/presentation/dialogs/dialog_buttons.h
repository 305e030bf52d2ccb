#pragma once

#include "platform/design_system/components/buttons/nuvra_button.h"

#include <QString>

#include <functional>

class QBoxLayout;
class QWidget;

namespace nuvra::work_groups_ui {

// A new row at the end of `layout` ending in Cancel (pressing it runs
// `onCancel`) and the primary button, whose look the dialog sets as it
// renders; answers the primary button.
design::NuvraButton* addCancelAndPrimary(QBoxLayout* layout, QWidget* parent, std::function<void()> onCancel,
                                         design::NuvraButtonVariant cancelVariant, const QString& cancelName,
                                         const QString& primaryName);

}  // namespace nuvra::work_groups_ui
