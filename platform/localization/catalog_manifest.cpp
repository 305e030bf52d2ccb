/*
 * Turns the text of a catalog manifest into typed entries, checking as it goes. parse validates
 * the top-level members first, then passes each language's object to
 * CatalogManifestEntry::fromJson, which checks its fields in a fixed order. The first broken rule
 * throws a TextFormatError, so a caller gets a complete manifest or none. toJson writes the same
 * five members that fromJson reads.
 */
#include "platform/localization/catalog_manifest.h"

#include "platform/localization/localization_errors.h"

#include <QRegularExpression>

namespace nuvra {

namespace {

// Strings appear in error messages without JSON quotes, other kinds as JSON text, and a missing
// member as "null".
QString describe(const Json* value) {
    if (value == nullptr) return QStringLiteral("null");
    if (value->is_string()) return toQString(value->get<std::string>());
    return toQString(value->dump());
}

bool matches(const Json* value, const QRegularExpression& pattern) {
    return value != nullptr && value->is_string() && pattern.match(toQString(value->get<std::string>())).hasMatch();
}

// Accepts 1 up to the qint64 maximum. Fractions and numbers written like 5.0 are floating point in
// the JSON library and are refused.
std::optional<qint64> positiveWholeNumber(const Json* value) {
    if (value == nullptr || !value->is_number_integer()) return std::nullopt;
    if (value->is_number_unsigned()) {
        const auto number = value->get<std::uint64_t>();
        // Compared while still unsigned: 9223372036854775808 is one above the limit and would turn
        // negative in the cast below.
        if (number == 0 || number > std::uint64_t(std::numeric_limits<qint64>::max())) return std::nullopt;
        return qint64(number);
    }
    // Signed integers land here, which includes the negative numbers of a parsed text.
    const auto number = value->get<std::int64_t>();
    if (number <= 0) return std::nullopt;
    return number;
}

}  // namespace

CatalogManifestEntry CatalogManifestEntry::fromJson(const Json& json) {
    // Two lower-case letters, twelve lower-case hex digits and the suffix: "ar.0123456789ab.json"
    // passes, "AR.0123456789ab.json" does not.
    static const QRegularExpression filePattern(QStringLiteral("^[a-z]{2}\\.[0-9a-f]{12}\\.json$"));
    static const QRegularExpression digestPattern(QStringLiteral("^[0-9a-f]{64}$"));

    const Json* file = findMember(json, "file");
    if (!matches(file, filePattern)) throw TextFormatError(QStringLiteral("invalid catalog file name: ") + describe(file));
    CatalogManifestEntry entry;
    // Filled first because the later error messages name the entry by its file.
    entry.file = toQString(file->get<std::string>());

    if (!matches(findMember(json, "sha256"), digestPattern)) {
        throw TextFormatError(QStringLiteral("invalid catalog digest for ") + entry.file);
    }
    // The lookup cannot give null here, since matches has just refused a missing or non-string
    // digest.
    entry.sha256 = toQString(findMember(json, "sha256")->get<std::string>());

    const Json* sequence = findMember(json, "sequence");
    const auto sequenceValue = positiveWholeNumber(sequence);
    if (!sequenceValue) {
        throw TextFormatError(QStringLiteral("invalid catalog sequence for ") + entry.file + QStringLiteral(": ") +
                              describe(sequence));
    }
    entry.sequence = *sequenceValue;

    const Json* bytes = findMember(json, "bytes");
    const auto bytesValue = positiveWholeNumber(bytes);
    if (!bytesValue) {
        throw TextFormatError(QStringLiteral("invalid catalog size for ") + entry.file + QStringLiteral(": ") + describe(bytes));
    }
    entry.bytes = *bytesValue;

    const Json* revision = findMember(json, "revision");
    // Must be text, but an empty string is accepted.
    if (revision == nullptr || !revision->is_string()) {
        throw TextFormatError(QStringLiteral("invalid catalog revision for ") + entry.file);
    }
    entry.revision = toQString(revision->get<std::string>());
    return entry;
}

Json CatalogManifestEntry::toJson() const {
    return Json{{"file", toStdString(file)},
                {"sha256", toStdString(sha256)},
                {"sequence", sequence},
                {"bytes", bytes},
                {"revision", toStdString(revision)}};
}

CatalogManifest CatalogManifest::parse(const QString& text) {
    const std::optional<Json> json = parseJson(text.toUtf8());
    if (!json || !json->is_object()) throw TextFormatError(QStringLiteral("catalog manifest is not a JSON object"));

    const Json* schema = findMember(*json, "schema");
    // Compared as a double so that 1 and 1.0 both pass; the string "1" does not.
    if (schema == nullptr || !schema->is_number() || schema->get<double>() != 1.0) {
        throw TextFormatError(QStringLiteral("unsupported catalog manifest schema ") +
                              (schema == nullptr ? QStringLiteral("null") : toQString(schema->dump())));
    }
    const Json* app = findMember(*json, "app");
    if (app == nullptr || !app->is_string() || app->get_ref<const std::string&>().empty()) {
        throw TextFormatError(QStringLiteral("catalog manifest has no app"));
    }
    const Json* languages = findMember(*json, "languages");
    if (languages == nullptr || !languages->is_object()) {
        throw TextFormatError(QStringLiteral("catalog manifest has no languages"));
    }

    CatalogManifest manifest;
    manifest.app = toQString(app->get<std::string>());
    const Json* disabled = findMember(*json, "disabled");
    // Lenient, unlike the other members: a missing value or one that is not a boolean, such as
    // "true" or 1, leaves the manifest enabled without an error.
    manifest.disabled = disabled != nullptr && disabled->is_boolean() && disabled->get<bool>();
    for (const auto& [language, value] : languages->items()) {
        if (!value.is_object()) {
            throw TextFormatError(QStringLiteral("catalog manifest entry for ") + toQString(language) +
                                  QStringLiteral(" is not an object"));
        }
        // An exception from here leaves parse and discards the entries gathered so far. An empty
        // languages object is valid and gives an empty map.
        manifest.languages.insert_or_assign(toQString(language), CatalogManifestEntry::fromJson(value));
    }
    return manifest;
}

}  // namespace nuvra
