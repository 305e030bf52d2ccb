#pragma once

#include "platform/reporting/document_studio/localization/platform_document_studio_localizations.h"

#include <QString>

#include <functional>
#include <optional>

namespace nuvra::reporting {

// One message of the studio's single message channel: a key of the studio
// text table, its placeholder values, and an optional text after it.
struct DocumentStudioMessage {
    QString key;
    StudioTextArgs args{};
    bool isError = false;
    std::optional<QString> suffix{};

    friend bool operator==(const DocumentStudioMessage&, const DocumentStudioMessage&) = default;
};

// The page's toast channel; it drops messages once the page is gone.
using ShowStudioMessage = std::function<void(const DocumentStudioMessage& message)>;

}  // namespace nuvra::reporting
