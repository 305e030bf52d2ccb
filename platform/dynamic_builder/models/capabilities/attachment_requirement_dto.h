#pragma once

#include "platform/common/json.h"

#include <QString>
#include <QStringList>

namespace nuvra::dynamic_builder {

// One document a definition asks for. An immutable value.
struct AttachmentRequirementDTO {
    QString requirementId;
    QString titleAr;
    QString titleEn;
    QString description;
    bool isRequired = false;
    QStringList allowedExtensions = {QStringLiteral("pdf"), QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg")};
    qint64 maxFileSizeMb = 10;

    // Throws JsonTypeError for a present value of the wrong kind.
    static AttachmentRequirementDTO fromJson(const Json& json);
    Json toJson() const;

    bool operator==(const AttachmentRequirementDTO&) const = default;
};

}  // namespace nuvra::dynamic_builder
