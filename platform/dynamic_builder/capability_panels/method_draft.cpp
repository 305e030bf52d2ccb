/*
 * Moves a method between its stored form and the dialog's texts, puts it into or takes it out of
 * the register, and words it for display. A method goes through from(), is edited as plain text,
 * and comes back through toMethod(), which needs the method the edit started from.
 * withSavedMethod() then places the result in a copy of the capability. These functions return new
 * values and leave their arguments unchanged.
 */
#include "platform/dynamic_builder/capability_panels/method_draft.h"

#include "platform/dynamic_builder/capability_panels/draft_text.h"

namespace nuvra::dynamic_builder {
namespace {

using draft_text::optionalTextOf;

}  // namespace

// The values are matched to the members by position. All eight are QString, so a swapped pair
// would still compile and put, say, the version into the standard box.
MethodDraft MethodDraft::from(const MethodDefinitionDTO& method) {
    return {method.code,
            method.version,
            method.standard,
            method.nameAr,
            method.nameEn,
            method.description,
            method.unitOverride.value_or(QString()),
            method.unitOverrideJustification.value_or(QString())};
}

MethodDefinitionDTO MethodDraft::newMethod(qsizetype registeredCount) {
    MethodDefinitionDTO method;
    method.code = QStringLiteral("METHOD_") + QString::number(registeredCount + 1);
    return method;
}

// Starting from a copy carries over what the dialog has no text for.
MethodDefinitionDTO MethodDraft::toMethod(const MethodDefinitionDTO& startedFrom, const QDateTime& now) const {
    MethodDefinitionDTO method = startedFrom;
    method.code = code.trimmed();
    method.nameAr = nameAr.trimmed();
    method.nameEn = nameEn.trimmed();
    method.standard = standard.trimmed();
    method.version = version.trimmed();
    method.description = description.trimmed();
    method.unitOverride = optionalTextOf(unitOverride);
    method.unitOverrideJustification = optionalTextOf(unitOverrideJustification);
    // The date is filled in once: saving the method again later keeps the first one.
    if (!method.effectiveFrom) method.effectiveFrom = now.toLocalTime();
    return method;
}

MethodologyCapabilityDTO withSavedMethod(const MethodologyCapabilityDTO& capability, const MethodDefinitionDTO& method,
                                         std::optional<qsizetype> index) {
    MethodologyCapabilityDTO next = capability;
    // An index equal to size() already counts as out of range, so with two methods index 2 appends
    // a third.
    if (index && *index >= 0 && *index < next.methods.size()) {
        next.methods[*index] = method;
    } else {
        next.methods.append(method);
    }
    // An existing default stays as it is, even when the method it names is saved under a new code.
    if (next.defaultMethodCode.isEmpty()) next.defaultMethodCode = method.code;
    return next;
}

MethodologyCapabilityDTO withoutMethod(const MethodologyCapabilityDTO& capability, qsizetype index) {
    MethodologyCapabilityDTO next = capability;
    // An index out of range gives back an unchanged copy.
    if (index >= 0 && index < next.methods.size()) next.methods.removeAt(index);
    return next;
}

namespace method_texts {

QString shownName(const MethodDefinitionDTO& method, const QString& language) {
    const QString name = method.getLocalizedName(language);
    return name.isEmpty() ? method.code : name;
}

QString optionLabel(const MethodDefinitionDTO& method, const QString& language) {
    return method.standard + QStringLiteral(" - ") + shownName(method, language) + QStringLiteral(" (v") + method.version +
           QLatin1Char(')');
}

QString tileTitle(const MethodDefinitionDTO& method, const QString& language) {
    return method.standard + QStringLiteral(" • ") + shownName(method, language);
}

QString tileSubtitle(const MethodDefinitionDTO& method) {
    QString subtitle = QStringLiteral("Code: ") + method.code + QLatin1Char(' ');
    // The bullet needs no space before it because the code part already ends with one: "Code: M1 •
    // Text".
    if (!method.description.isEmpty()) subtitle += QStringLiteral("• ") + method.description;
    if (method.unitOverride) subtitle += QStringLiteral(" • Override Unit: ") + *method.unitOverride;
    return subtitle;
}

}  // namespace method_texts

}  // namespace nuvra::dynamic_builder
