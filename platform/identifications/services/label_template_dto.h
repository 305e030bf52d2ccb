#pragma once

#include "platform/common/json.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace nuvra::identifications {

// A label stock the back end offers.
struct LabelTemplateDTO {
    QString code;
    QString displayName;
    double widthMm = 50;
    double heightMm = 25;
    QStringList supportedSymbologies{QStringLiteral("QR"), QStringLiteral("CODE128")};
    QString status = QStringLiteral("ACTIVE");

    // Throws UnreadableRecord for a size that is not a number or symbologies
    // that are not a list.
    static LabelTemplateDTO fromJson(const Json& json);
    Json toJson() const;

    // The two stocks used whenever the back end offers none.
    static QList<LabelTemplateDTO> builtInTemplates();

    bool operator==(const LabelTemplateDTO&) const = default;
};

}  // namespace nuvra::identifications
