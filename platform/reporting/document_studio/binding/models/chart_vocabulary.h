#pragma once

#include "nuvra_documents/src/contracts/compiled_output_schema.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace nuvra::reporting {

// The fixed words of chart bindings, compared as upper-case text.

// "BAR", "BAR_HORIZONTAL", "BAR_STACKED", "LINE", "AREA", "PIE", "DONUT": the gallery's order.
const QStringList& chartTypes();
bool isCircularChartType(const QString& type);
bool isLinedChartType(const QString& type);
bool hasRoundedBars(const QString& type);

// A numeric data type, trimmed and upper-cased.
bool isNumericChartField(const documents::CompiledOutputField& field);
// A dimension role, upper-cased but not trimmed.
bool isDimensionRole(const QString& role);
bool isChartCompatibleShape(const QString& outputShape);
bool isChartDateType(const QString& dataType);

// NONE, SUM, AVG, MIN, MAX, COUNT for a numeric field; COUNT otherwise.
QStringList aggregationsFor(const documents::CompiledOutputField& field);
QString defaultAggregationFor(const documents::CompiledOutputField& field);
// The stored aggregation upper-cased when the field allows it, else the field's default.
QString effectiveAggregation(const documents::CompiledOutputField& field, const std::optional<QString>& stored);

const QStringList& legendPositions();
const QStringList& labelRotations();
const QStringList& sortingDirections();
const QList<int>& topNChoices();
const QList<int>& chartFontSizes();

struct ChartPalettePreset {
    QString name;
    QStringList colours;
};
const QList<ChartPalettePreset>& chartPalettePresets();

// Whole numbers, halves away from zero.
int roundedBarRadius(double radius);

}  // namespace nuvra::reporting
