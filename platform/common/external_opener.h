#pragma once

#include <QString>
#include <QUrl>

#include <vector>

namespace nuvra {

// Hands URLs and files to the operating system.
class ExternalOpener {
public:
    virtual ~ExternalOpener() = default;
    // Opens an http/https URL in the browser; any other URL is refused (false).
    virtual bool openUrl(const QUrl& url) = 0;
    // Opens a local file with its default program; false when it does not exist
    // or the system refused.
    virtual bool openFile(const QString& path) = 0;
};

// Test double: records what it was asked to open and answers `succeed`.
// It applies the same URL rule as the real opener.
class RecordingExternalOpener final : public ExternalOpener {
public:
    bool openUrl(const QUrl& url) override;
    bool openFile(const QString& path) override;

    std::vector<QUrl> openedUrls;
    std::vector<QUrl> refusedUrls;
    std::vector<QString> openedFiles;
    bool succeed = true;
};

}  // namespace nuvra
