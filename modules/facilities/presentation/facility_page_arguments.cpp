/*
 * Turns loosely typed page arguments into the ids and names that the facility pages use. Each
 * reader tests the stored type of the QVariant, then takes the value itself or looks up map keys
 * in its own order. An absent, invalid or unsupported argument gives an empty result, not an
 * error.
 */
#include "modules/facilities/presentation/facility_page_arguments.h"

#include <QVariantMap>

#include <initializer_list>

namespace nuvra::facilities {

namespace {

// These compare the exact metatype, so a value that could merely be converted, such as the number
// 42 to a text, does not match.
bool isDetails(const QVariant& value) { return value.metaType() == QMetaType::fromType<FacilityDetailsArguments>(); }
bool isMap(const QVariant& value) { return value.metaType() == QMetaType::fromType<QVariantMap>(); }
bool isText(const QVariant& value) { return value.metaType() == QMetaType::fromType<QString>(); }

// The text of the first key present with a value.
std::optional<QString> firstOf(const QVariantMap& map, std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
        const QVariant value = map.value(QString::fromLatin1(key));
        // A null under the first key lets the next key answer, but an empty text that is not null
        // counts as found.
        if (value.isValid() && !value.isNull()) return value.toString();
    }
    return std::nullopt;
}

std::optional<QString> idOfDetailsOrMap(const QVariant& value) {
    if (isDetails(value)) return value.value<FacilityDetailsArguments>().facilityId;
    if (isMap(value)) return firstOf(value.toMap(), {"facilityId", "id"});
    return std::nullopt;
}

}  // namespace

std::optional<QVariant> routeArguments(const std::optional<QVariantMap>& kept) {
    if (!kept) return std::nullopt;
    // Both keys and nothing else: {roleId: T, data: T} gives the bare T, while a map with a third
    // key such as facilityId is kept whole.
    const bool wrapped = kept->size() == 2 && kept->contains(QStringLiteral("roleId")) && kept->contains(QStringLiteral("data"));
    return wrapped ? kept->value(QStringLiteral("data")) : QVariant(*kept);
}

std::optional<QVariant> pageArguments(const std::optional<QVariant>& routeArguments,
                                      const std::optional<QVariant>& lastArguments) {
    // A route value that is present but invalid falls back to the last arguments too.
    if (routeArguments && routeArguments->isValid()) return routeArguments;
    return lastArguments;
}

FacilityDetailsArguments detailsArguments(const std::optional<QVariant>& arguments) {
    if (!arguments || !arguments->isValid()) return {};
    if (isDetails(*arguments)) return arguments->value<FacilityDetailsArguments>();
    // "id" wins here, the reverse of the other readers: {id: A, facilityId: B} gives A here and B
    // there.
    if (isMap(*arguments)) return {firstOf(arguments->toMap(), {"id", "facilityId"}).value_or(QString())};
    if (isText(*arguments)) return {arguments->toString()};
    return {};
}

NodesArguments nodesArguments(const std::optional<QVariant>& arguments) {
    if (!arguments || !arguments->isValid()) return {};
    if (isDetails(*arguments)) return {arguments->value<FacilityDetailsArguments>().facilityId, QString()};
    if (!isMap(*arguments)) return {};
    const QVariantMap map = arguments->toMap();
    return {firstOf(map, {"facilityId", "id"}).value_or(QString()), firstOf(map, {"facilityName", "name"}).value_or(QString())};
}

std::optional<QString> portalStudioFacilityId(const std::optional<QVariant>& arguments) {
    if (!arguments || !arguments->isValid()) return std::nullopt;
    return idOfDetailsOrMap(*arguments);
}

std::optional<QString> workLaunchFacilityId(const std::optional<QVariant>& arguments) {
    if (!arguments || !arguments->isValid()) return std::nullopt;
    if (isText(*arguments)) return arguments->toString();
    return idOfDetailsOrMap(*arguments);
}

}  // namespace nuvra::facilities
