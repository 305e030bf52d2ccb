/*
 * Records each open request and answers with the preset result, except that a URL failing
 * isHttpUrl() is refused whatever `succeed` says.
 */
#include "platform/common/external_opener.h"

#include "platform/common/url_safety.h"

namespace nuvra {

bool RecordingExternalOpener::openUrl(const QUrl& url) {
    if (!isHttpUrl(url)) {
        refusedUrls.push_back(url);
        return false;
    }
    openedUrls.push_back(url);
    return succeed;
}

bool RecordingExternalOpener::openFile(const QString& path) {
    openedFiles.push_back(path);
    return succeed;
}

}  // namespace nuvra
