#include "platform/localization/catalog_snapshot.h"

#include "platform/common/json.h"
#include "platform/localization/localization_errors.h"

namespace nuvra {

namespace {

QString describe(const Json* value) {
    return value == nullptr ? QStringLiteral("null") : toQString(value->dump());
}

bool isOne(const Json* value) {
    return value != nullptr && value->is_number() && value->get<double>() == 1.0;
}

}  // namespace

ParsedCatalogSnapshot parseCatalogSnapshot(const QString& text, const CatalogSnapshotCheck& check) {
    const std::optional<Json> json = parseJson(text.toUtf8());
    if (!json || !json->is_object()) throw TextFormatError(QStringLiteral("catalog snapshot is not a JSON object"));

    const Json* schema = findMember(*json, "schema");
    if (!isOne(schema)) throw TextFormatError(QStringLiteral("unsupported catalog schema ") + describe(schema));

    const Json* language = findMember(*json, "language");
    const Json* namespaces = findMember(*json, "namespaces");
    if (language == nullptr || !language->is_string() || namespaces == nullptr || !namespaces->is_object()) {
        throw TextFormatError(QStringLiteral("catalog snapshot has no language or namespaces"));
    }

    ParsedCatalogSnapshot parsed;
    parsed.info.language = toQString(language->get<std::string>());
    parsed.info.sequence = readInt(*json, "sequence", 0);
    const Json* revision = findMember(*json, "revision");
    if (revision == nullptr || !revision->is_string()) {
        throw JsonValueTypeError(QStringLiteral("catalog snapshot revision is not text: ") + describe(revision));
    }
    parsed.info.revision = toQString(revision->get<std::string>());

    if (check) check(parsed.info);

    TranslationCatalog::Table table;
    for (const auto& [name, keys] : namespaces->items()) {
        if (!keys.is_object()) {
            throw JsonValueTypeError(QStringLiteral("catalog namespace ") + toQString(name) +
                                     QStringLiteral(" is not an object"));
        }
        TranslationCatalog::KeyTable texts;
        texts.reserve(keys.size());
        for (const auto& [key, value] : keys.items()) {
            if (!value.is_string()) {
                throw JsonValueTypeError(QStringLiteral("catalog text ") + toQString(name) + QLatin1Char(':') +
                                         toQString(key) + QStringLiteral(" is not text"));
            }
            texts.insert_or_assign(toQString(key), toQString(value.get<std::string>()));
        }
        TranslationCatalog::LanguageTables languages;
        languages.emplace_back(parsed.info.language, std::move(texts));
        table.insert_or_assign(toQString(name), std::move(languages));
    }
    parsed.catalog = std::make_shared<const TranslationCatalog>(std::move(table));
    return parsed;
}

}  // namespace nuvra
