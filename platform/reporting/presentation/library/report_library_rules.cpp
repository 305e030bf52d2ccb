/*
 * Holds the library page's decisions apart from its widgets: which templates pass the filters, how
 * they are labelled and which layout a width gets. Nothing here keeps state, but the application
 * names come from the registry and follow the interface language.
 */
#include "platform/reporting/presentation/library/report_library_rules.h"
#include "platform/reporting/presentation/library/report_application_name.h"

namespace nuvra::reporting::ReportLibraryRules {

QString status(const DocumentStudioAsset& asset) { return asset.isActive ? asset.validationStatus : QStringLiteral("INACTIVE"); }

const QStringList& statusFilters() {
    static const QStringList values{QStringLiteral("ALL"), QStringLiteral("VALID"), QStringLiteral("INVALID"),
                                    QStringLiteral("UNKNOWN")};
    return values;
}

QString statusLabelKey(const QString& value) {
    if (value == u"ALL") return QStringLiteral("report_library_all");
    return QStringLiteral("report_asset_") + value.toLower();
}

QList<DocumentStudioAsset> visibleReports(const QList<DocumentStudioAsset>& reports, const QString& searchQuery,
                                          const QString& statusFilter) {
    const QString query = searchQuery.trimmed().toLower();
    QList<DocumentStudioAsset> kept;
    for (const DocumentStudioAsset& asset : reports) {
        // An inactive template has the status "INACTIVE", which no chip offers, so it is listed
        // only under "ALL".
        if (statusFilter != u"ALL" && status(asset) != statusFilter) continue;
        if (!query.isEmpty()) {
            const QStringList names = asset.name.values();
            // All names are searched, not just the displayed one, so a template can be found by
            // its title in another language.
            const QString text = (asset.code + u' ' + names.join(u' ') + u' ' + asset.applicationCode + u' ' +
                                  reportApplicationName(asset.applicationCode))
                                     .toLower();
            if (!text.contains(query)) continue;
        }
        kept << asset;
    }
    return kept;
}

QString narrowSubtitle(const DocumentStudioAsset& asset) {
    return asset.code + QStringLiteral(" · ") + reportApplicationName(asset.applicationCode) + QStringLiteral(" · r") +
           QString::number(asset.revision);
}

QString localizedName(const LabelMap& name, const QString& languageCode) {
    // A name that is present but empty is returned as it is; only a missing language falls back to
    // English.
    if (name.contains(languageCode)) return name.value(languageCode);
    return name.value(QStringLiteral("en"));
}

// The breakpoints are inclusive: 1200 already counts as large, 1199 does not.
bool filtersInOneRow(int width, int large) { return width >= large; }
bool showsDetailPanel(int bodyWidth, bool hasSelection, int large) { return hasSelection && bodyWidth >= large; }
bool listIsTable(int listWidth, int medium) { return listWidth >= medium; }

}  // namespace nuvra::reporting::ReportLibraryRules
