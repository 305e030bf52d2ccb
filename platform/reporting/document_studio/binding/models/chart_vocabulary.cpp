/*
 * Holds the fixed choices for charts and the rules that classify types, fields and roles.
 * Aggregation rests on one test: isNumericChartField decides what aggregationsFor offers and what
 * defaultAggregationFor picks, and effectiveAggregation combines the two. Input is normalised
 * unevenly: data types are trimmed and upper-cased, roles only upper-cased, and chart types
 * compared as given. The lists are function-local statics, built on first call and returned by
 * reference, so the references stay valid until static destruction at exit.
 */
#include "platform/reporting/document_studio/binding/models/chart_vocabulary.h"

#include "nuvra_documents/src/contracts/document_studio_binding_validator.h"

#include <cmath>

namespace nuvra::reporting {

const QStringList& chartTypes() {
    static const QStringList types{QStringLiteral("BAR"),  QStringLiteral("BAR_HORIZONTAL"), QStringLiteral("BAR_STACKED"),
                                   QStringLiteral("LINE"), QStringLiteral("AREA"),           QStringLiteral("PIE"),
                                   QStringLiteral("DONUT")};
    return types;
}

// These three tests expect an upper-case type; "pie" is not circular here, which is why
// ChartBinding passes its upper-cased copy.
bool isCircularChartType(const QString& type) { return type == u"PIE" || type == u"DONUT"; }
bool isLinedChartType(const QString& type) { return type == u"LINE" || type == u"AREA"; }
bool hasRoundedBars(const QString& type) { return type == u"BAR" || type == u"BAR_HORIZONTAL"; }

bool isNumericChartField(const documents::CompiledOutputField& field) {
    static const QStringList numeric{QStringLiteral("INTEGER"),  QStringLiteral("DECIMAL"), QStringLiteral("NUMBER"),
                                     QStringLiteral("FLOAT"),    QStringLiteral("DOUBLE"),  QStringLiteral("BIGINT"),
                                     QStringLiteral("SMALLINT"), QStringLiteral("INT"),     QStringLiteral("LONG"),
                                     QStringLiteral("REAL"),     QStringLiteral("NUMERIC")};
    // The whole name has to match, so " decimal " is numeric but "DECIMAL(10,2)" is not.
    return numeric.contains(field.dataType.trimmed().toUpper());
}

bool isDimensionRole(const QString& role) {
    // No trimming here, so " TIME" is not a dimension role.
    const QString upper = role.toUpper();
    return upper == u"DIMENSION" || upper == u"CATEGORY" || upper == u"TIME";
}

bool isChartCompatibleShape(const QString& outputShape) {
    // Delegates to the document validator, so the dialog and the validator accept the same shapes
    // for a chart.
    return documents::DocumentStudioBindingValidator::acceptsOutputShape(documents::ReportObjectKind::chart, outputShape);
}

bool isChartDateType(const QString& dataType) {
    const QString upper = dataType.trimmed().toUpper();
    return upper == u"DATE" || upper == u"DATETIME" || upper == u"TIMESTAMP";
}

QStringList aggregationsFor(const documents::CompiledOutputField& field) {
    // Values that are not numbers can only be counted.
    if (!isNumericChartField(field)) return {QStringLiteral("COUNT")};
    return {QStringLiteral("NONE"), QStringLiteral("SUM"), QStringLiteral("AVG"),
            QStringLiteral("MIN"),  QStringLiteral("MAX"), QStringLiteral("COUNT")};
}

// The result has to be one of the entries aggregationsFor gives for the same field, since
// effectiveAggregation returns it without checking.
QString defaultAggregationFor(const documents::CompiledOutputField& field) {
    return isNumericChartField(field) ? QStringLiteral("NONE") : QStringLiteral("COUNT");
}

// A stored choice survives only if the field's present type still offers it. "sum" on a decimal
// gives "SUM"; the same choice on text is dropped for "COUNT", as is a missing one.
QString effectiveAggregation(const documents::CompiledOutputField& field, const std::optional<QString>& stored) {
    if (stored && aggregationsFor(field).contains(stored->toUpper())) return stored->toUpper();
    return defaultAggregationFor(field);
}

const QStringList& legendPositions() {
    static const QStringList positions{QStringLiteral("TOP"), QStringLiteral("BOTTOM"), QStringLiteral("LEFT"),
                                       QStringLiteral("RIGHT")};
    return positions;
}

const QStringList& labelRotations() {
    static const QStringList rotations{QStringLiteral("AUTO"), QStringLiteral("HORIZONTAL"), QStringLiteral("SLANTED"),
                                       QStringLiteral("VERTICAL")};
    return rotations;
}

const QStringList& sortingDirections() {
    static const QStringList directions{QStringLiteral("NONE"), QStringLiteral("ASC"), QStringLiteral("DESC")};
    return directions;
}

const QList<int>& topNChoices() {
    // Ascending row limits; "no limit" is not among them.
    static const QList<int> choices{5, 10, 20, 50};
    return choices;
}

const QList<int>& chartFontSizes() {
    static const QList<int> sizes{9, 10, 11, 12, 14, 16, 18};
    return sizes;
}

// Each preset has a name and six colours. Order matters to callers that pick by index: "Ocean" is
// at 1.
const QList<ChartPalettePreset>& chartPalettePresets() {
    static const QList<ChartPalettePreset> presets{
        {QStringLiteral("Nuvra"),
         {QStringLiteral("#2563EB"), QStringLiteral("#0EA5E9"), QStringLiteral("#14B8A6"), QStringLiteral("#22C55E"),
          QStringLiteral("#F59E0B"), QStringLiteral("#EF4444")}},
        {QStringLiteral("Ocean"),
         {QStringLiteral("#0F766E"), QStringLiteral("#0891B2"), QStringLiteral("#2563EB"), QStringLiteral("#4F46E5"),
          QStringLiteral("#7C3AED"), QStringLiteral("#DB2777")}},
        {QStringLiteral("Warm"),
         {QStringLiteral("#B91C1C"), QStringLiteral("#EA580C"), QStringLiteral("#D97706"), QStringLiteral("#CA8A04"),
          QStringLiteral("#65A30D"), QStringLiteral("#16A34A")}},
        {QStringLiteral("Mono"),
         {QStringLiteral("#0F172A"), QStringLiteral("#334155"), QStringLiteral("#64748B"), QStringLiteral("#94A3B8"),
          QStringLiteral("#CBD5E1"), QStringLiteral("#475569")}},
    };
    return presets;
}

// std::round takes halves away from zero, so 2.5 becomes 3 and 2.4 becomes 2; a bare cast would
// cut both to 2.
int roundedBarRadius(double radius) { return static_cast<int>(std::round(radius)); }

}  // namespace nuvra::reporting
