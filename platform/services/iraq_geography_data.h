#pragma once

#include <QString>
#include <QStringList>

namespace nuvra {

// The 18 Iraqi governorates and their cities, from the packaged table
// "assets/geography/iraq_governorates.json". Keys are "<Arabic> (<English>)".
class IraqGeographyData {
public:
    static QStringList governorateNames();
    // Every city once, in table order.
    static QStringList allCities();
    // The first governorate whose key contains the trimmed, lower-cased name,
    // or whose key's first word the name contains; else every city.
    static QStringList getCitiesForGovernorate(const QString& name);
};

}  // namespace nuvra
