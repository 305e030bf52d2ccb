/*
 * Checks the kind of a JSON member before converting it, so a mismatch yields the fallback or an
 * empty result.
 */
#include "platform/dynamic_builder/models/capabilities/lenient_json.h"

#include "platform/dynamic_builder/models/json_reading.h"

#include <cmath>
#include <limits>

namespace nuvra::dynamic_builder::lenient {

bool boolean(const Json& object, std::string_view key, bool fallback) {
    const Json& value = json_read::valueAt(object, key);
    return value.is_boolean() ? value.get<bool>() : fallback;
}

int wholeNumber(const Json& object, std::string_view key, int fallback) {
    const Json& value = json_read::valueAt(object, key);
    if (!value.is_number()) return fallback;
    // Truncation comes before clamping: 2.9 gives 2 and -1.5 gives -1.
    const double whole = std::trunc(value.get<double>());
    // NaN would pass through clamp unchanged, and converting it to int is undefined.
    if (std::isnan(whole)) return fallback;
    constexpr double low = std::numeric_limits<int>::min();
    constexpr double high = std::numeric_limits<int>::max();
    // Out-of-range numbers stick to the nearest limit, so 3000000000 gives 2147483647 where int
    // has 32 bits.
    return int(std::clamp(whole, low, high));
}

QStringList textList(const Json& object, std::string_view key, const QStringList& fallback) {
    const Json& value = json_read::valueAt(object, key);
    if (!value.is_array()) return fallback;
    QStringList texts;
    // No element is dropped; an empty array gives an empty list, not the fallback.
    for (const Json& element : value) texts.append(json_read::textForm(element));
    return texts;
}

QList<Json> objectElements(const Json& list) {
    QList<Json> objects;
    if (!list.is_array()) return objects;
    for (const Json& element : list) {
        // Skipping shifts positions, so an index in the result may differ from the stored one.
        if (element.is_object()) objects.append(element);
    }
    return objects;
}

QList<Json> objectElements(const Json& object, std::string_view key) { return objectElements(json_read::valueAt(object, key)); }

Json dateTime(const std::optional<QDateTime>& value) {
    return value ? Json(toStdString(json_read::dateTimeText(*value))) : Json();
}

Json optionalText(const std::optional<QString>& value) { return value ? Json(toStdString(*value)) : Json(); }

}  // namespace nuvra::dynamic_builder::lenient
