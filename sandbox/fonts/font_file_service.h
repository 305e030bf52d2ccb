#pragma once

#include "sandbox/http_reply.h"
#include "sandbox/sandbox_forward.h"

#include <QString>

namespace nuvra::sandbox {

// The downloadable font families of the stand-in: Cairo, Tajawal, Almarai,
// Alexandria and Changa, served from the npm @fontsource packages that
// scripts/setup.sh installs into a folder outside the source tree
// (<folder>/node_modules/@fontsource/<id>/files/<id>-<subset>-<weight>-normal.woff[2]).
class FontFileService {
public:
    explicit FontFileService(QString folder);

    // NUVRA_SANDBOX_FONTS_DIR, else <XDG_CACHE_HOME or ~/.cache>/nuvra/fontsource
    // (where scripts/setup.sh installs the packages).
    static QString defaultFolder();
    const QString& folder() const { return folder_; }

    // The file's bytes for a served family and a file name of its own
    // packages (Arabic or Latin subset, weight 400 or 700); 404 otherwise.
    HttpReply reply(const QString& family, const QString& file) const;

private:
    QString folder_;
};

// GET /fonts/{family}/{file}, no credentials.
void registerFontEndpoints(SandboxServer& server);
void registerFontEndpoints(SandboxServer& server, FontFileService service);

inline constexpr char kSandboxFontsFolderVariable[] = "NUVRA_SANDBOX_FONTS_DIR";

}  // namespace nuvra::sandbox
