#pragma once

#include "platform/common/json.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace nuvra::ui_access {

// The preview answer's "data" member when it is an object, else the answer.
Json previewData(const Json& answer);

// One screen of the preview: its key in the answer and its decision object.
struct PreviewScreen {
    QString key;
    const Json* decision = nullptr;
};

// "ALL", "ALLOWED", "DENIED", "DENIED_SECURITY" or "DENIED_ROLE".
std::vector<PreviewScreen> visiblePreviewScreens(const Json& data, const QString& search, const QString& status);

// A counter of the summary as text; "0" when absent or null.
QString counterText(const Json& summary, const char* key);

// Only "ALLOW" in any letter case allows.
bool isAllowedDecision(const Json& decision);

// The reason code in words, in the interface language; an unknown code as sent.
QString reasonText(const QString& reason);

// Why a shown screen's data stays refused ("data_refusal": a missing
// permission, a permission held only at another facility, an application
// that is not active), in the interface language; empty when its data
// answers, an unknown code as sent.
QString dataRefusalText(const Json& decision);

// A member of `object` as text; empty when absent or not text.
QString textMember(const Json& object, const char* key);
// A list member's elements as text, in order.
QStringList listMember(const Json& object, const char* key);

}  // namespace nuvra::ui_access
