/*
 * Treats two ranges as the same when their target, limits and expected value give one text key,
 * and keeps the first range of a key in the order offered.
 */
#include "modules/laboratory/presentation/test_builder/reference_range_collector.h"

namespace nuvra::lab {

namespace {

QString limitText(const std::optional<double>& limit) {
    // Seventeen significant digits keep two different doubles from sharing a text, while 4 and 4.0
    // both give "4".
    return limit ? QString::number(*limit, 'g', 17) : QStringLiteral("null");
}

}  // namespace

QString ReferenceRangeCollector::keyOf(const dynamic_builder::DynamicReferenceRangeDTO& range) {
    return range.targetFieldCode + QStringLiteral("__") + limitText(range.normalLow) + QStringLiteral("__") +
           limitText(range.normalHigh) + QStringLiteral("__") + range.expectedValue;
}

bool ReferenceRangeCollector::addRangeIfNew(const dynamic_builder::DynamicReferenceRangeDTO& range) {
    if (range.targetFieldCode.isEmpty()) return false;
    // Noted before the duplicate check, so that a range refused as a copy still has its id known.
    if (!range.id.isEmpty()) ids_.insert(range.id);
    const QString key = keyOf(range);
    if (keys_.contains(key)) return false;
    keys_.insert(key);
    ranges_.append(range);
    return true;
}

Json ReferenceRangeCollector::toJson() const {
    Json list = Json::array();
    for (const auto& range : ranges_) list.push_back(range.toJson());
    return list;
}

}  // namespace nuvra::lab
