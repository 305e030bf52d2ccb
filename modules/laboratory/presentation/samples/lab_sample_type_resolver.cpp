/*
 * Turns sample-type and container-type codes into display text. Both resolvers share
 * labResolveCodeText and differ in the key prefix alone; the lookup is passed in, so a caller can
 * replace the running catalog.
 */
#include "modules/laboratory/presentation/samples/lab_sample_type_resolver.h"

#include "platform/localization/localization_extension.h"

#include <QStringList>

#include <optional>

namespace nuvra::lab {

namespace {

std::optional<QString> found(const QString& key, const LabTranslate& translate) {
    const QString text = translate(key);
    // A miss shows as the key echoed back or as a "MISSING:" text, so a translation equal to its
    // own key counts as a miss too.
    if (text == key || text.startsWith(QLatin1String("MISSING:"))) return std::nullopt;
    return text;
}

QString titleCase(const QString& code) {
    QStringList pieces = QString(code).replace(QLatin1Char('_'), QLatin1Char(' ')).split(QLatin1Char(' '));
    for (QString& piece : pieces) {
        // Empty pieces are kept, so "a__b" becomes "A  B" with two blanks.
        if (!piece.isEmpty()) piece = piece.left(1).toUpper() + piece.mid(1).toLower();
    }
    return pieces.join(QLatin1Char(' '));
}

}  // namespace

LabTranslate labCatalogTranslate() {
    return [](const QString& key) { return nuvra::tr(key, {}, u"laboratory"); };
}

QString labResolveCodeText(const QString& code, const QString& keyPrefix, const LabTranslate& translate) {
    if (code.trimmed().isEmpty() || code == QLatin1String("-")) return QStringLiteral("-");
    // Trimming comes first, so outer blanks never turn into underscores: " core  sample " gives
    // "core__sample".
    const QString key =
        code.trimmed().toLower().replace(QLatin1Char('-'), QLatin1Char('_')).replace(QLatin1Char(' '), QLatin1Char('_'));
    if (const auto text = found(keyPrefix + key, translate)) return *text;
    if (const auto text = found(key, translate)) return *text;
    // Formats the code as given, not the key, so hyphens survive.
    return titleCase(code);
}

QString LabSampleTypeResolver::resolve(const QString& code, const LabTranslate& translate) {
    return labResolveCodeText(code, QStringLiteral("sample_type_"), translate);
}

QString LabContainerTypeResolver::resolve(const QString& code, const LabTranslate& translate) {
    return labResolveCodeText(code, QStringLiteral("container_type_"), translate);
}

}  // namespace nuvra::lab
