#pragma once

#include "platform/design_system/components/buttons/button_style.h"

#include <QString>

#include <functional>

namespace nuvra::design {

// One action of a row: the primary button or an overflow menu item.
struct NuvraRowAction {
    QString id;
    QString label;
    QString icon{};  // a Material icon name; empty: none
    NuvraButtonVariant variant = NuvraButtonVariant::primary;
    bool destructive = false;
    std::function<void()> onSelected{};
    bool enabled = true;
};

}  // namespace nuvra::design
