#pragma once

#include "platform/common/external_opener.h"

namespace nuvra {

// Opens through the desktop (QDesktopServices). Only http/https URLs reach
// the browser, and only existing local files are opened.
class DesktopExternalOpener final : public ExternalOpener {
public:
    bool openUrl(const QUrl& url) override;
    bool openFile(const QString& path) override;
};

}  // namespace nuvra
