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

// The texts the methodology tab shows for a method.
namespace method_texts {
// The localized name, or the code when that is empty.
QString shownName(const MethodDefinitionDTO& method, const QString& language);
// "<standard> - <name> (v<version>)", an entry of the default selector.
QString optionLabel(const MethodDefinitionDTO& method, const QString& language);
// "<standard> • <name>".
QString tileTitle(const MethodDefinitionDTO& method, const QString& language);
// "Code: <code> ", then "• <description>" and " • Override Unit: <unit>" when set.
QString tileSubtitle(const MethodDefinitionDTO& method);
}  // namespace method_texts

}  // namespace nuvra::dynamic_builder
