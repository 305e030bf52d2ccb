#include "sandbox/files/file_category.h"

#include <vector>

namespace nuvra::sandbox {

const FileCategory* findFileCategory(const QString& name) {
    // Request attachments: the form sends content only below 5 MiB; branding
    // images (portal pictures among them) stay below 5 MiB too.
    static const std::vector<FileCategory> categories{
        {QStringLiteral("tasks"), true, false, {}, {}, 0},
        {QStringLiteral("branding"), false, false, {}, {}, 5 * 1024 * 1024},
        {QStringLiteral("laboratory_requests"),
         true,
         true,
         {QStringLiteral("laboratory.request.create"), QStringLiteral("laboratory.request.update")},
         QStringLiteral("laboratory.request.view"),
         5 * 1024 * 1024},
        // Generated reports: written by the stand-in's report generation
        // alone (no right stores them), read by the facility's report readers.
        {QLatin1String(kReportFileCategory), true, true, {}, QStringLiteral("laboratory.report.view"), 0},
    };
    for (const FileCategory& category : categories) {
        if (category.name == name) return &category;
    }
    return nullptr;
}

}  // namespace nuvra::sandbox
