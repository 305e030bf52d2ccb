#pragma once

#include <QList>
#include <QString>

namespace nuvra::documents {

// A paper size in canvas page units (CSS pixels, 96 per inch), portrait.
struct PaperDimension {
    QString id;
    QString label;
    double width = 0;
    double height = 0;
    bool operator==(const PaperDimension&) const = default;
};

// Page margins in canvas page units.
struct MarginPreset {
    QString id;
    QString label;
    double top = 0;
    double right = 0;
    double bottom = 0;
    double left = 0;
    // Top, right, bottom, left: the margin command's argument.
    QList<double> toList() const { return {top, right, bottom, left}; }
    bool operator==(const MarginPreset&) const = default;
};

// The choice lists of the ribbon's drop-downs and palettes.
struct DocumentStudioConfiguration {
    QList<QString> fontFamilies;
    QList<double> fontSizes;
    QList<PaperDimension> paperSizes;
    QList<MarginPreset> marginPresets;
    QList<double> zoomLevels;
    QList<double> lineSpacings;

    // The one configuration the studio builds.
    static const DocumentStudioConfiguration& defaults();
};

}  // namespace nuvra::documents
