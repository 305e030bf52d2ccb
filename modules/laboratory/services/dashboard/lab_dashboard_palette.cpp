/*
 * Holds the fixed chart palettes and picks colours from them. Hex codes become QColor lists once,
 * when all() first builds its static list; findById() hands out references into that list, so they
 * stay valid for the rest of the run. getStatusColor() tries the status map and ends in
 * chartColor(), which is how palettes without a map still colour statuses.
 */
#include "modules/laboratory/services/dashboard/lab_dashboard_palette.h"

#include <QStringList>

namespace nuvra::lab {
namespace {

QList<QColor> colors(const QStringList& hex) {
    QList<QColor> out;
    for (const QString& code : hex) out.append(QColor(QLatin1Char('#') + code));
    return out;
}

// The status keys shared by the palettes that colour statuses, in map order.
QList<std::pair<QString, QColor>> statuses(const QStringList& hex) {
    // Paired by position with the hex codes of each palette, so a new key here needs a new code in
    // every statuses() call: the loop below indexes values by the key's position.
    static const QStringList keys{"COMPLETED", "COMPLETE",  "IN_PROGRESS", "PENDING_SAMPLE", "PENDING", "SAMPLE_COLLECTION",
                                  "RECEIVED",  "CANCELLED", "REJECTED",    "VALIDATED",      "APPROVED"};
    const QList<QColor> values = colors(hex);
    QList<std::pair<QString, QColor>> out;
    for (int i = 0; i < keys.size(); ++i) out.append({keys[i], values[i]});
    return out;
}

}  // namespace

const QList<LabDashboardPalette>& LabDashboardPalette::all() {
    static const QList<LabDashboardPalette> palettes{
        {QStringLiteral("high_contrast"), QStringLiteral("analytics_palette_high_contrast"),
         colors({"1D4ED8", "059669", "D97706", "7C3AED", "E11D48", "0891B2", "C026D3", "475569"}),
         statuses(
             {"059669", "059669", "1D4ED8", "D97706", "D97706", "D97706", "0891B2", "E11D48", "DC2626", "7C3AED", "047857"})},
        {QStringLiteral("semantic"), QStringLiteral("analytics_palette_semantic"),
         colors({"10B981", "3B82F6", "F59E0B", "8B5CF6", "EF4444", "06B6D4"}),
         statuses(
             {"10B981", "10B981", "3B82F6", "F59E0B", "F59E0B", "F59E0B", "06B6D4", "EF4444", "B91C1C", "8B5CF6", "059669"})},
        {QStringLiteral("vibrant"),
         QStringLiteral("analytics_palette_vibrant"),
         colors({"0284C7", "EA580C", "16A34A", "9333EA", "CA8A04", "EC4899"}),
         {}},
        {QStringLiteral("marine"),
         QStringLiteral("analytics_palette_marine"),
         colors({"4338CA", "F43F5E", "0D9488", "EAB308", "2563EB", "FB7185"}),
         {}},
    };
    return palettes;
}

const LabDashboardPalette& LabDashboardPalette::findById(const QString& id) {
    for (const LabDashboardPalette& palette : all()) {
        if (palette.id == id) return palette;
    }
    // Relies on the list being non-empty and on "high_contrast" staying its first entry.
    return all().front();
}

QColor LabDashboardPalette::chartColor(int index) const {
    const int count = int(chartColors.size());
    // The second modulo brings negative indexes into range: with 8 colours, -1 % 8 is -1, plus 8
    // is 7, the last colour. The count must not be zero.
    return chartColors.at(((index % count) + count) % count);
}

QColor LabDashboardPalette::getStatusColor(const QString& status, int index) const {
    const QString key = status.toUpper().trimmed();
    for (const auto& [name, color] : statusColors) {
        if (name == key) return color;
    }
    // Map order decides here: "PENDING_SAMPLE_LATE" contains both "PENDING_SAMPLE" and "PENDING"
    // and takes the colour of the former, which comes first.
    for (const auto& [name, color] : statusColors) {
        if (key.contains(name)) return color;
    }
    return chartColor(index);
}

}  // namespace nuvra::lab
