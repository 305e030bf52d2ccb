#pragma once

#include "platform/reporting/models/runnable_report_records.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>

namespace nuvra::reporting::DmsArchiveRules {

inline const QString kAll = QStringLiteral("ALL");
inline const QString kCertificate = QStringLiteral("CERTIFICATE");
inline const QString kLabTestReport = QStringLiteral("LAB_TEST_REPORT");
inline const QString kGeneral = QStringLiteral("GENERAL");
inline const QString kLocked = QStringLiteral("LOCKED");
inline const QString kDraft = QStringLiteral("DRAFT");
inline constexpr int kHashShownLength = 8;
inline constexpr int kCardOneRowWidth = 560;

// The chips' numbers, over every loaded document whatever the search.
struct CategoryCounts {
    int all = 0;
    int certificates = 0;
    int labReports = 0;
    int general = 0;
    int locked = 0;
    int draft = 0;

    bool operator==(const CategoryCounts&) const = default;
};

// Types compare exactly here (case kept), unlike their presentation.
bool inCategory(const DmsDocumentItem& document, const QString& category);
CategoryCounts countsOf(const QList<DmsDocumentItem>& documents);
bool showsGeneralChip(const CategoryCounts& counts);

// The label key of a type, compared upper-cased; empty for a type shown as stored.
QString typeLabelKey(const QString& documentType);
// The translated label, or the type as stored.
QString typeLabel(const QString& documentType, const std::function<QString(const QString& key)>& translate);

// Category first, then the trimmed, lower-cased search over the code, the
// type as stored, the version hash and the type's label; order kept.
QList<DmsDocumentItem> visibleDocuments(const QList<DmsDocumentItem>& documents, const QString& category, const QString& search,
                                        const std::function<QString(const QString& key)>& translate);

// "dms_filter_status_locked" or "dms_filter_status_draft" (every other status).
QString lockStateKey(const DmsDocumentItem& document);
// The hash for a tooltip, cut to its first eight characters.
QString shortHash(const QString& versionHash);
// Local time, "yyyy-MM-dd HH:mm:ss".
QString createdAtText(const QDateTime& createdAt);
bool cardIsOneRow(int width);

}  // namespace nuvra::reporting::DmsArchiveRules
