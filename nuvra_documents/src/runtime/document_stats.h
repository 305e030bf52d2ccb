#pragma once

#include "platform/common/json.h"

#include <QString>

#include <optional>

namespace nuvra::documents {

// The document's counters as the canvas last reported them ("documentStats").
struct DocumentStats {
    qint64 pages = 1;
    qint64 page = 1;
    qint64 words = 0;
    qint64 characters = 0;
    qint64 selectedWords = 0;
    qint64 selectedCharacters = 0;
    qint64 zoomPercent = 100;
    // CSS pixels, 96 per inch.
    qint64 paperWidth = 0;
    qint64 paperHeight = 0;

    // None when any of the nine counters is missing, not whole or out of
    // range; `page` is lowered to `pages` when larger.
    static std::optional<DocumentStats> tryParse(const Json& payload);

    // A known paper size in either orientation ("A4"), else the size in
    // centimetres ("21.2 × 26.5 cm"); empty without a paper size.
    QString paperLabel() const;

    friend bool operator==(const DocumentStats&, const DocumentStats&) = default;
};

}  // namespace nuvra::documents
