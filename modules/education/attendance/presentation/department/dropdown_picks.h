#pragma once

#include "platform/design_system/components/inputs/nuvra_dropdown.h"

#include <QMetaObject>
#include <QPointer>

namespace nuvra::attendance {

// A dropdown shows the value of its params, so one whose owner keeps the
// choice elsewhere would go on showing the old value after a pick. Given here,
// the dropdown tells the owner and then shows what was picked (after the
// pick's own signal, so its handler is never replaced while it runs).
template <typename T>
void showPicks(QPointer<design::NuvraDropdown<T>> dropdown, typename design::NuvraDropdown<T>::Params params) {
    if (!dropdown) return;
    auto shown = params;
    shown.onChanged = [dropdown, params](const T& value) {
        if (params.onChanged) params.onChanged(value);
        auto next = params;
        next.value = value;
        if (dropdown)
            QMetaObject::invokeMethod(
                dropdown.data(), [dropdown, next] { showPicks<T>(dropdown, next); }, Qt::QueuedConnection);
    };
    dropdown->setParams(std::move(shown));
}

// A new dropdown that shows each pick.
template <typename T>
design::NuvraDropdown<T>* pickingDropdown(typename design::NuvraDropdown<T>::Params params,
                                          std::function<QString(const T&)> textOf) {
    auto* dropdown = new design::NuvraDropdown<T>({}, std::move(textOf));
    showPicks<T>(dropdown, std::move(params));
    return dropdown;
}

}  // namespace nuvra::attendance
