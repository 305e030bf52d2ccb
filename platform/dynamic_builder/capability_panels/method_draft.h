#pragma once

#include "platform/dynamic_builder/models/capabilities/methodology_capability_dto.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace nuvra::dynamic_builder {

// The texts of the method dialog.
struct MethodDraft {
    QString code, version, standard, nameAr, nameEn, description, unitOverride, unitOverrideJustification;

    static MethodDraft from(const MethodDefinitionDTO& method);
    // "METHOD_<count + 1>", standard "INTERNAL", version "1.0", active.
    static MethodDefinitionDTO newMethod(qsizetype registeredCount);

    // `startedFrom` with what the dialog shows replaced (trimmed; blank unit
    // texts become none); other members kept, effective_from set to `now`
    // when it had none.
    MethodDefinitionDTO toMethod(const MethodDefinitionDTO& startedFrom, const QDateTime& now) const;
};

// The register with `method` at `index` (appended when there is none or it is
// out of range); an empty default code becomes the method's code.
MethodologyCapabilityDTO withSavedMethod(const MethodologyCapabilityDTO& capability, const MethodDefinitionDTO& method,
                                         std::optional<qsizetype> index);
// The register without the method at `index`; the default code is kept.
MethodologyCapabilityDTO withoutMethod(const MethodologyCapabilityDTO& capability, qsizetype index);

}  // namespace nuvra::dynamic_builder
