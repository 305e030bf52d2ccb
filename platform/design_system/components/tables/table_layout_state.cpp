/*
 * Converts a column layout to and from JSON and makes changed copies of it. Reading drops single
 * bad widths but throws when order or hidden is not a list, so a caller gets a usable layout or
 * none. Writing gives equal layouts equal text.
 */
#include "platform/design_system/components/tables/table_layout_state.h"

#include "platform/common/numbers.h"

#include <algorithm>
#include <cmath>

namespace nuvra::design {

namespace {

// Turns any element into an id instead of refusing it: text is taken as it is, 3 becomes "3" and
// true becomes "true".
QString textForm(const Json& value) {
    if (value.is_string()) return QString::fromStdString(value.get<std::string>());
    if (value.is_number_integer()) return QString::fromStdString(value.dump());
    if (value.is_number()) return jsNumberToString(value.get<double>());
    return QString::fromStdString(value.dump());
}

// A missing or null member reads as an empty list; any other kind that is not a list throws.
QStringList readIdList(const Json& object, const char* member) {
    const auto it = object.find(member);
    if (it == object.end() || it->is_null()) return {};
    if (!it->is_array()) {
        throw NuvraTableLayoutFormatError(std::string("table layout: \"") + member + "\" is not a list");
    }
    QStringList ids;
    for (const Json& element : *it) ids.append(textForm(element));
    return ids;
}

}  // namespace

NuvraTableLayoutState NuvraTableLayoutState::copyWith(const Changes& changes) const {
    NuvraTableLayoutState next = *this;
    if (changes.order) next.order = *changes.order;
    if (changes.hidden) next.hidden = *changes.hidden;
    if (changes.widths) next.widths = *changes.widths;
    return next;
}

Json NuvraTableLayoutState::toJson() const {
    Json orderJson = Json::array();
    for (const QString& id : order) orderJson.push_back(id.toStdString());
    // A QSet has no fixed order, so sorting keeps the stored text the same for the same set.
    QStringList sortedHidden(hidden.begin(), hidden.end());
    std::sort(sortedHidden.begin(), sortedHidden.end());
    Json hiddenJson = Json::array();
    for (const QString& id : sortedHidden) hiddenJson.push_back(id.toStdString());
    Json widthsJson = Json::object();
    for (auto it = widths.cbegin(); it != widths.cend(); ++it) widthsJson[it.key().toStdString()] = it.value();
    Json out = Json::object();
    out["order"] = std::move(orderJson);
    out["hidden"] = std::move(hiddenJson);
    out["widths"] = std::move(widthsJson);
    return out;
}

NuvraTableLayoutState NuvraTableLayoutState::fromJson(const Json& object) {
    NuvraTableLayoutState state;
    if (const auto it = object.find("widths"); it != object.end() && it->is_object()) {
        for (auto member = it->begin(); member != it->end(); ++member) {
            if (!member->is_number()) continue;
            const double width = member->get<double>();
            // Of a: 0, b: -4 and d: 90.5 only d is kept, which upholds the rule that widths are
            // finite and above 0.
            if (std::isfinite(width) && width > 0) state.widths.insert(QString::fromStdString(member.key()), width);
        }
    }
    state.order = readIdList(object, "order");
    const QStringList hidden = readIdList(object, "hidden");
    state.hidden = QSet<QString>(hidden.begin(), hidden.end());
    return state;
}

}  // namespace nuvra::design
