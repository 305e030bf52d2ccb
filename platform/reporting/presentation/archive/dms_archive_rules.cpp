#include "platform/reporting/presentation/archive/dms_archive_rules.h"

namespace nuvra::reporting::DmsArchiveRules {

bool inCategory(const DmsDocumentItem& document, const QString& category) {
    if (category == kAll) return true;
    if (category == kCertificate || category == kLabTestReport) return document.documentType == category;
    if (category == kGeneral) return document.documentType != kCertificate && document.documentType != kLabTestReport;
    if (category == kLocked) return document.isLocked();
    if (category == kDraft) return document.isDraft();
    return false;
}

CategoryCounts countsOf(const QList<DmsDocumentItem>& documents) {
    CategoryCounts counts;
    for (const DmsDocumentItem& document : documents) {
        ++counts.all;
        counts.certificates += inCategory(document, kCertificate) ? 1 : 0;
        counts.labReports += inCategory(document, kLabTestReport) ? 1 : 0;
        counts.general += inCategory(document, kGeneral) ? 1 : 0;
        counts.locked += document.isLocked() ? 1 : 0;
        counts.draft += document.isDraft() ? 1 : 0;
    }
    return counts;
}

bool showsGeneralChip(const CategoryCounts& counts) { return counts.general > 0; }

QString typeLabelKey(const QString& documentType) {
    const QString upper = documentType.toUpper();
    if (upper == kCertificate) return QStringLiteral("dms_type_certificate");
    if (upper == kLabTestReport) return QStringLiteral("dms_type_lab_report");
    if (upper == kGeneral) return QStringLiteral("dms_type_general");
    return {};
}

QString typeLabel(const QString& documentType, const std::function<QString(const QString& key)>& translate) {
    const QString key = typeLabelKey(documentType);
    return key.isEmpty() ? documentType : translate(key);
}

QList<DmsDocumentItem> visibleDocuments(const QList<DmsDocumentItem>& documents, const QString& category, const QString& search,
                                        const std::function<QString(const QString& key)>& translate) {
    const QString needle = search.trimmed().toLower();
    QList<DmsDocumentItem> visible;
    for (const DmsDocumentItem& document : documents) {
        if (!inCategory(document, category)) continue;
        const bool found = needle.isEmpty() || document.documentCode.toLower().contains(needle) ||
                           document.documentType.toLower().contains(needle) || document.versionHash.toLower().contains(needle) ||
                           typeLabel(document.documentType, translate).toLower().contains(needle);
        if (found) visible.append(document);
    }
    return visible;
}

QString lockStateKey(const DmsDocumentItem& document) {
    return document.isLocked() ? QStringLiteral("dms_filter_status_locked") : QStringLiteral("dms_filter_status_draft");
}

QString shortHash(const QString& versionHash) { return versionHash.left(kHashShownLength); }

QString createdAtText(const QDateTime& createdAt) {
    return createdAt.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

bool cardIsOneRow(int width) { return width >= kCardOneRowWidth; }

}  // namespace nuvra::reporting::DmsArchiveRules
