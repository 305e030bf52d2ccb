#include "modules/laboratory/services/materials/lab_material_nature_classifier.h"

#include <QHash>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace nuvra::lab {

namespace {

using Nature = LabMaterialNature;

std::optional<Nature> natureOfSampleType(const QString& code) {
    static const QHash<QString, Nature> natures{
        {QStringLiteral("CONCRETE"), Nature::concreteHardened},
        {QStringLiteral("CONCRETE_CUBE"), Nature::concreteHardened},
        {QStringLiteral("CONCRETE_CYLINDER"), Nature::concreteHardened},
        {QStringLiteral("FRESH_CONCRETE"), Nature::concreteFresh},
        {QStringLiteral("SOIL"), Nature::soil},
        {QStringLiteral("SUBBASE"), Nature::aggregateBase},
        {QStringLiteral("AGGREGATE"), Nature::aggregateBase},
        {QStringLiteral("BASE_COURSE"), Nature::aggregateBase},
        {QStringLiteral("ASPHALT"), Nature::asphaltMix},
        {QStringLiteral("BITUMEN"), Nature::bitumen},
        {QStringLiteral("STEEL"), Nature::rebar},
        {QStringLiteral("REBAR"), Nature::rebar},
        {QStringLiteral("WATER"), Nature::water},
        {QStringLiteral("BLOCK"), Nature::block},
        {QStringLiteral("CEMENT_BLOCK"), Nature::block},
        {QStringLiteral("KERBSTONE"), Nature::kerbstone},
        {QStringLiteral("TILES"), Nature::tiles},
    };
    const auto found = natures.constFind(code.trimmed().toUpper());
    if (found == natures.constEnd()) return std::nullopt;
    return *found;
}

// Tested in order; the first group with a keyword in the text wins.
const std::vector<std::pair<QStringList, Nature>>& keywordGroups() {
    static const std::vector<std::pair<QStringList, Nature>> groups{
        {{"C39", "COMPRESSIVE", "CONCRETE", "مكعب", "خرسان", "هبوط", "SLUMP"}, Nature::concreteHardened},
        {{"SOIL", "ترب", "PROCTOR", "بروكتور", "CBR", "كثافة حقلية", "D1557", "D1556", "D1883"}, Nature::soil},
        {{"ASPHALT", "أسفلت", "MARSHALL", "مارشال", "بتيومين", "BITUMEN"}, Nature::asphaltMix},
        {{"STEEL", "حدي", "تسليح", "TENSILE", "شد"}, Nature::rebar},
        {{"AGGREGATE", "ركام", "حصى", "رمل", "SIEVE", "تدرج"}, Nature::aggregateBase},
        {{"BLOCK", "طابوق", "بلوك"}, Nature::block},
    };
    return groups;
}

std::optional<Nature> natureOfKeywords(const QString& searchText) {
    for (const auto& [keywords, nature] : keywordGroups()) {
        for (const QString& keyword : keywords) {
            if (searchText.contains(keyword)) return nature;
        }
    }
    return std::nullopt;
}

}  // namespace

LabMaterialNature LabMaterialNatureClassifier::classify(const QString& specialization, const Hints& hints) {
    if (auto nature = natureOfSampleType(hints.sampleTypeCode)) return *nature;
    if (auto nature = natureOfKeywords((hints.testName + QLatin1Char(' ') + hints.testCode).toUpper())) return *nature;
    const QString lower = specialization.toLower();
    const bool engineering = lower.contains(QLatin1String("engineer")) || lower.contains(QLatin1String("construct")) ||
                             lower.contains(QStringLiteral("انشائ"));
    return engineering ? Nature::engineeringGeneric : Nature::standardGeneric;
}

}  // namespace nuvra::lab
