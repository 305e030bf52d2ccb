/*
 * Turns sample records into the short texts and decisions that the register's table and grouped
 * views show. The functions keep no state and depend on their arguments, apart from the two that
 * look up translations. Missing data yields a placeholder: a hyphen in the table texts and an em
 * dash in the grouped ones.
 */
#include "modules/laboratory/presentation/samples_hub/lab_samples_hub_rules.h"

#include "platform/localization/localization_extension.h"

namespace nuvra::lab {

namespace {

const QString kEmDash = QString(QChar(0x2014));

}  // namespace

QString samplesHubText(const char* key) { return nuvra::tr(key, {}, "laboratory"); }

QString samplesHubText(const char* key, const QString& argument, const QString& value) {
    return nuvra::tr(key, {{argument, value}}, "laboratory");
}

NuvraWorkbenchViewMode labSamplesEffectiveMode(NuvraWorkbenchViewMode stored, int width) {
    switch (stored) {
    case NuvraWorkbenchViewMode::automatic:
        return width >= kLabSamplesTableFrom ? NuvraWorkbenchViewMode::table : NuvraWorkbenchViewMode::cards;
    case NuvraWorkbenchViewMode::table: return NuvraWorkbenchViewMode::table;
    default: return NuvraWorkbenchViewMode::cards;
    }
}

QString labSampleTableDate(const LabSampleDTO& sample) {
    const QString text = sample.receivedAt ? *sample.receivedAt : sample.collectedAt.value_or(QString());
    if (text.isEmpty()) return QStringLiteral("-");
    // An ISO stamp such as "2024-05-01T08:30" becomes "2024-05-01"; a text of nine characters or
    // fewer stays whole.
    return text.size() > 9 ? text.left(10) : text;
}

QString labCleanSampleText(const std::optional<QString>& text) {
    if (!text || text->trimmed().isEmpty() || LabSampleDTO::isUuid(text)) return QStringLiteral("-");
    // Blankness is judged on the trimmed text, but the text is returned with its spaces.
    return *text;
}

QString labSampleRequestReference(const LabSampleDTO& sample) {
    if (!sample.requestUuid.isEmpty()) return sample.requestUuid;
    return sample.requestNumber.value_or(QString());
}

bool labSampleRequestIsLink(const LabSampleDTO& sample, const QSet<QString>& capabilities) {
    const bool allowed = capabilities.contains(QStringLiteral("laboratory.request.view")) ||
                         capabilities.contains(QStringLiteral("laboratory.sample.view")) ||
                         capabilities.contains(QStringLiteral("*"));
    // A link needs both a reference to open and a number to show, so a request whose displayed
    // number is "-" stays plain text.
    return allowed && !labSampleRequestReference(sample).isEmpty() && sample.displayRequestNumber() != QLatin1String("-");
}

QString labGroupedSampleType(const LabSampleDTO& sample) {
    const QString type = sample.sampleTypeCode.trimmed();
    const QString container = sample.containerTypeCode.trimmed();
    // Equal codes are shown once: "EDTA" with "EDTA" gives "EDTA", while "BLOOD" with "EDTA" gives
    // both with a bullet between.
    if (!type.isEmpty() && !container.isEmpty() && type != container) return type + QStringLiteral(" \u2022 ") + container;
    if (!type.isEmpty()) return type;
    if (container.isEmpty()) return kEmDash;
    return container;
}

QString labGroupedAllocatedTest(const LabSampleDTO& sample, const QString& languageCode) {
    if (sample.allocations.empty()) {
        const QString condition = sample.storageConditionCode.value_or(QString()).trimmed();
        return condition.isEmpty() ? kEmDash : condition;
    }
    const LabSampleAllocationDTO& first = sample.allocations.front();
    const QString language = languageCode.isEmpty() ? QStringLiteral("ar") : languageCode;
    // Any language other than "en" prefers the Arabic name. A blank name falls back to the other
    // language, then to the test code.
    const bool english = language == QLatin1String("en");
    const QString preferred = english ? first.testNameEn : first.testNameAr;
    const QString other = english ? first.testNameAr : first.testNameEn;
    QString name = (preferred.trimmed().isEmpty() ? other : preferred).trimmed();
    if (name.isEmpty()) name = first.laboratoryTestCode;
    if (sample.allocations.size() == 1) return name.isEmpty() ? kEmDash : name;
    // The count leaves out the test already named, so three allocations end in "(+2)".
    return name + QStringLiteral(" (+") + QString::number(sample.allocations.size() - 1) + QLatin1Char(')');
}

QString labGroupedReceivedDate(const LabSampleDTO& sample) {
    // Unlike labSampleTableDate, this never falls back to the collection date.
    const QString text = sample.receivedAt.value_or(QString()).trimmed();
    if (text.size() < 10) return text.isEmpty() ? kEmDash : text;
    return text.left(10);
}

}  // namespace nuvra::lab
