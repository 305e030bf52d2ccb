#pragma once

#include <QString>
#include <QVariantMap>

#include <vector>

namespace nuvra::lab {

// One entry of the top bar's trail, before translation. `key` is looked up
// in `ns`; an empty namespace means `key` is already the text to show.
struct LabCrumb {
    enum class Action { none, open, back };

    QString key;
    QString ns;
    // Shown after the translated key, e.g. " (R-17)".
    QString suffix;
    QString icon;
    Action action = Action::none;
    QString targetPageId;

    bool operator==(const LabCrumb&) const = default;
};

// The trail of the active page; the last entry is the current one and has
// no action.
std::vector<LabCrumb> resolveLabBreadcrumbs(const QString& activePageId, const QVariantMap& args);

}  // namespace nuvra::lab
