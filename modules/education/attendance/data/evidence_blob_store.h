#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <stdexcept>

namespace nuvra::attendance {

// The log file could not be written, read or moved.
class EvidenceStorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Where the encrypted evidence log lives.
class EvidenceBlobStore {
public:
    virtual ~EvidenceBlobStore() = default;

    // All bytes, or nothing when there is no log.
    virtual std::optional<QByteArray> read() = 0;
    // Replaces the whole content in one step; throws EvidenceStorageError.
    virtual void write(const QByteArray& bytes) = 0;
    // Renames the log to its name followed by `suffix` and returns where it
    // went; throws EvidenceStorageError.
    virtual QString moveAside(const QString& suffix) = 0;
};

// The log in one file, replaced atomically (temporary file, flushed, renamed).
class FileEvidenceBlobStore final : public EvidenceBlobStore {
public:
    explicit FileEvidenceBlobStore(QString path);

    std::optional<QByteArray> read() override;
    void write(const QByteArray& bytes) override;
    QString moveAside(const QString& suffix) override;

    const QString& path() const { return path_; }

private:
    QString path_;
};

// File name of the log in the application-support folder.
inline constexpr QLatin1StringView kEvidenceFileName{"attendance_evidence.bin"};

}  // namespace nuvra::attendance
