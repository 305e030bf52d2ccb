#pragma once

#include <QString>
#include <QStringList>

namespace nuvra::sandbox {

// What the file store asks of the uploads of one category.
struct FileCategory {
    QString name;
    bool needsTenant = false;
    // Stored for one facility, named by "facility_uuid" and X-Facility-Id:
    // the uploader holds one of storeRights there, a reader readRight.
    bool perFacility = false;
    QStringList storeRights;
    QString readRight;
    qint64 sizeLimit = 0;  // files of this size or more are refused; 0: only the body limit
};

inline constexpr char kReportFileCategory[] = "reporting_reports";
// The kept files of an issued laboratory document.
inline constexpr char kIssuedDocumentFileCategory[] = "issued_documents";

// The category of that name, or nullptr.
const FileCategory* findFileCategory(const QString& name);

}  // namespace nuvra::sandbox
