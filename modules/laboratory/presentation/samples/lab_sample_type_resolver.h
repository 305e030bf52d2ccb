#pragma once

#include <QString>

#include <functional>

namespace nuvra::lab {

// A lookup of one key of the "laboratory" namespace.
using LabTranslate = std::function<QString(const QString& key)>;
// The running translation engine's lookup.
LabTranslate labCatalogTranslate();

// A type or container code as the user reads it: the prefixed key's
// translation, else the bare code's, else the code in title case.
QString labResolveCodeText(const QString& code, const QString& keyPrefix, const LabTranslate& translate);

struct LabSampleTypeResolver {
    static QString resolve(const QString& code, const LabTranslate& translate = labCatalogTranslate());
};

struct LabContainerTypeResolver {
    static QString resolve(const QString& code, const LabTranslate& translate = labCatalogTranslate());
};

}  // namespace nuvra::lab
