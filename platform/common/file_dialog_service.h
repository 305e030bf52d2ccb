#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <deque>
#include <optional>
#include <vector>

namespace nuvra {

struct PickedFile {
    QString name;  // base name, e.g. "report.pdf"
    QString path;  // absolute local path
    QByteArray bytes;
    // From the file's metadata, so large files need not be read to be
    // measured; -1 when unknown (then the bytes' length counts).
    qint64 size = -1;

    qint64 sizeInBytes() const { return size >= 0 ? size : bytes.size(); }
};

struct OpenFilesRequest {
    QString title;
    // Extensions without dots ("pdf", "png"); empty allows any file.
    QStringList extensions;
    bool multiple = false;
    // Read each file's content into PickedFile::bytes.
    bool withBytes = true;
    // With withBytes: only files of at most this many bytes are read; larger
    // ones come with their size and no bytes.
    std::optional<qint64> maxBytes;
};

struct SaveFileRequest {
    QString title;
    QString suggestedName;
    QStringList extensions;
};

// The system's file dialogs. An empty list / nothing means the user cancelled.
class FileDialogService {
public:
    virtual ~FileDialogService() = default;
    virtual QCoro::Task<std::vector<PickedFile>> openFiles(OpenFilesRequest request) = 0;
    virtual QCoro::Task<std::optional<QString>> saveLocation(SaveFileRequest request) = 0;
};

// Test double: answers from queues (an empty queue means "cancelled") and
// records the requests.
class ScriptedFileDialogService final : public FileDialogService {
public:
    QCoro::Task<std::vector<PickedFile>> openFiles(OpenFilesRequest request) override;
    QCoro::Task<std::optional<QString>> saveLocation(SaveFileRequest request) override;

    std::deque<std::vector<PickedFile>> openAnswers;
    std::deque<std::optional<QString>> saveAnswers;
    std::vector<OpenFilesRequest> openRequests;
    std::vector<SaveFileRequest> saveRequests;
};

}  // namespace nuvra
