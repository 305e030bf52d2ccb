#pragma once

#include "platform/common/json.h"
#include "platform/common/ordered_map.h"

#include <QString>

namespace nuvra::theme {

// A text in several languages ("ar", "en", "ku", "tr"); JSON is the language
// map itself.
class LocalizedString {
public:
    LocalizedString() = default;
    explicit LocalizedString(OrderedMap<QString> texts) : texts_(std::move(texts)) {}

    static LocalizedString fromJson(const Json& json);
    Json toJson() const;

    // The language's text, else English, else Arabic, else the first text,
    // else empty. An entry holding the empty text counts as present.
    QString get(const QString& language) const;
    bool isEmpty() const { return texts_.isEmpty(); }
    bool isNotEmpty() const { return !texts_.isEmpty(); }
    const OrderedMap<QString>& texts() const { return texts_; }

    bool operator==(const LocalizedString&) const = default;

private:
    OrderedMap<QString> texts_;
};

}  // namespace nuvra::theme
