/*
 * Decides which archive documents a category and a search show, and how types, states, hashes and
 * dates are worded. The functions keep no state: callers pass in the documents and, where labels
 * are needed, a translate function. Filtering and counting compare the stored type exactly, while
 * labels go through `labelledType`, which ignores case, so "certificate" is filtered as general
 * yet labelled as a certificate.
 */
#include "platform/reporting/presentation/archive/dms_archive_rules.h"

namespace nuvra::reporting::DmsArchiveRules {

bool inCategory(const DmsDocumentItem& document, const QString& category) {
    if (category == kAll) return true;
    if (category == kCertificate || category == kLabTestReport) return document.documentType == category;
    // General is the remainder, not a stored type: "MEMO" and a lower-case "certificate" both land
    // here.
    if (category == kGeneral) return document.documentType != kCertificate && document.documentType != kLabTestReport;
    if (category == kLocked) return document.isLocked();
    if (category == kDraft) return document.isDraft();
    // An unknown category matches no document, so the list comes out empty.
    return false;
}

// Must follow the same tests as `inCategory`, or a chip's number differs from its list.
// Certificates, lab reports and general add up to `all`; locked and draft are counted separately
// across those three.
CategoryCounts countsOf(const QList<DmsDocumentItem>& documents) {
    CategoryCounts counts;
    counts.all = int(documents.size());
    for (const DmsDocumentItem& document : documents) {
        const bool certificate = document.documentType == kCertificate;
        const bool labReport = !certificate && document.documentType == kLabTestReport;
        counts.certificates += certificate ? 1 : 0;
        counts.labReports += labReport ? 1 : 0;
        // The condition is the whole `certificate || labReport`, since ?: binds more loosely than
        // ||.
        counts.general += certificate || labReport ? 0 : 1;
        counts.locked += document.isLocked() ? 1 : 0;
        counts.draft += document.isDraft() ? 1 : 0;
    }
    return counts;
}

bool showsGeneralChip(const CategoryCounts& counts) { return counts.general > 0; }

namespace {
// Runs parallel to `kLabelKeys`: the same index links a type to its key. A new type needs an entry
// in both, plus a change to each literal 3 below.
const QLatin1String kLabelledTypes[] = {QLatin1String("CERTIFICATE"), QLatin1String("LAB_TEST_REPORT"), QLatin1String("GENERAL")};
const QLatin1String kLabelKeys[] = {QLatin1String("dms_type_certificate"), QLatin1String("dms_type_lab_report"),
                                    QLatin1String("dms_type_general")};

// Which labelled type, compared without upper-casing a copy; -1 for none.
int labelledType(const QString& documentType) {
    for (int i = 0; i < 3; ++i) {
        if (documentType.compare(kLabelledTypes[i], Qt::CaseInsensitive) == 0) return i;
    }
    return -1;
}
}  // namespace

QString typeLabelKey(const QString& documentType) {
    const int type = labelledType(documentType);
    return type < 0 ? QString() : QString(kLabelKeys[type]);
}

QString typeLabel(const QString& documentType, const std::function<QString(const QString& key)>& translate) {
    const QString key = typeLabelKey(documentType);
    // An unlabelled type comes back unchanged and `translate` is not called.
    return key.isEmpty() ? documentType : translate(key);
}

QList<DmsDocumentItem> visibleDocuments(const QList<DmsDocumentItem>& documents, const QString& category, const QString& search,
                                        const std::function<QString(const QString& key)>& translate) {
    const QString needle = search.trimmed();
    const auto matches = [&needle](const QString& text) { return text.contains(needle, Qt::CaseInsensitive); };
    // Three labels: translated once per search, not once per document. Another
    // type's label is the type itself, tested with the other fields.
    bool labelMatches[3];
    // Runs even for an empty search, so `translate` must be callable; an empty std::function would
    // throw.
    for (int i = 0; i < 3; ++i) labelMatches[i] = matches(translate(QString(kLabelKeys[i])));
    QList<DmsDocumentItem> visible;
    visible.reserve(documents.size());
    for (const DmsDocumentItem& document : documents) {
        if (!inCategory(document, category)) continue;
        // A blank search trims to nothing and lets the whole category through.
        if (needle.isEmpty() || matches(document.documentCode) || matches(document.documentType) ||
            matches(document.versionHash)) {
            visible.append(document);
            continue;
        }
        // Reached when no stored field matched. "lab test" isn't part of "LAB_TEST_REPORT", but it
        // is found in a label such as "Lab test report".
        const int type = labelledType(document.documentType);
        if (type >= 0 && labelMatches[type]) visible.append(document);
    }
    return visible;
}

QString lockStateKey(const DmsDocumentItem& document) {
    // Has two outcomes, so a document that is not locked is shown as draft even if `isDraft` is
    // false for it.
    return document.isLocked() ? QStringLiteral("dms_filter_status_locked") : QStringLiteral("dms_filter_status_draft");
}

// A hash shorter than the limit is returned whole.
QString shortHash(const QString& versionHash) { return versionHash.left(kHashShownLength); }

QString createdAtText(const QDateTime& createdAt) {
    // Milliseconds are cut off, and an invalid date gives an empty text.
    return createdAt.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

bool cardIsOneRow(int width) { return width >= kCardOneRowWidth; }

}  // namespace nuvra::reporting::DmsArchiveRules
