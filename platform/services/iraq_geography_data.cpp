/*
 * Answers governorate and city lookups from a JSON asset that is parsed once, on the first query,
 * and then kept for the life of the process. The public methods go through table(), so they share
 * one row order, that of the asset. A failed read is logged rather than thrown.
 */
#include "platform/services/iraq_geography_data.h"

#include "platform/common/json.h"
#include "platform/localization/packaged_assets.h"
#include "platform/logging/nuvra_logger.h"

#include <utility>
#include <vector>

namespace nuvra {

namespace {

struct Governorate {
    QString key;
    QString lowerKey;
    QString lowerFirstWord;
    QStringList cities;
};

// Rows pushed before an exception stay in the result, so a failure halfway yields a shorter table,
// and a failure at the start an empty one. Entries with an empty key are skipped.
std::vector<Governorate> readTable() {
    std::vector<Governorate> table;
    try {
        const QString text = PackagedAssets::readText(QStringLiteral("assets/geography/iraq_governorates.json"));
        const std::optional<Json> json = parseJson(text.toUtf8());
        if (!json) throw std::runtime_error("not JSON");
        for (const Json& entry : readArray(*json, "governorates")) {
            Governorate governorate;
            governorate.key = readString(entry, "key");
            governorate.lowerKey = governorate.key.toLower();
            governorate.lowerFirstWord = governorate.lowerKey.section(QLatin1Char(' '), 0, 0);
            governorate.cities = readStringList(entry, "cities");
            if (!governorate.key.isEmpty()) table.push_back(std::move(governorate));
        }
    } catch (const std::exception& error) {
        NuvraLogger::error(QStringLiteral("[GEOGRAPHY] the governorate table could not be read: ") +
                           QString::fromUtf8(error.what()));
    }
    return table;
}

// The static keeps whatever the first read gave, including an empty table; there is no second
// attempt.
const std::vector<Governorate>& table() {
    static const std::vector<Governorate> governorates = readTable();
    return governorates;
}

}  // namespace

QStringList IraqGeographyData::governorateNames() {
    QStringList names;
    for (const Governorate& governorate : table()) names.append(governorate.key);
    return names;
}

QStringList IraqGeographyData::allCities() {
    QStringList cities;
    for (const Governorate& governorate : table()) {
        for (const QString& city : governorate.cities) {
            if (!cities.contains(city)) cities.append(city);
        }
    }
    return cities;
}

// Both sides are lower-cased, so matching ignores case. Table order decides between several
// matches: "a" already fits "بغداد (baghdad)" and returns that row's cities.
QStringList IraqGeographyData::getCitiesForGovernorate(const QString& name) {
    const QString wanted = name.trimmed().toLower();
    if (wanted.isEmpty()) return allCities();
    for (const Governorate& governorate : table()) {
        if (governorate.lowerKey.contains(wanted) || wanted.contains(governorate.lowerFirstWord)) {
            return governorate.cities;
        }
    }
    return allCities();
}

}  // namespace nuvra
