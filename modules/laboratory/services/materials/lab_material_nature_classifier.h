#pragma once

#include <QString>

namespace nuvra::lab {

enum class LabMaterialNature {
    concreteHardened,
    concreteFresh,
    soil,
    aggregateBase,
    asphaltMix,
    bitumen,
    rebar,
    water,
    block,
    kerbstone,
    tiles,
    engineeringGeneric,
    standardGeneric,
};

// What a sample or a test is about, from the sample type code, then keywords
// of the test's name and code, then the laboratory's specialization.
struct LabMaterialNatureClassifier {
    struct Hints {
        QString sampleTypeCode;
        QString testCode;
        QString testName;
    };

    static LabMaterialNature classify(const QString& specialization, const Hints& hints = {});
};

}  // namespace nuvra::lab
