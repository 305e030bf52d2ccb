#pragma once

#include <QDateTime>
#include <QString>

#include <cstddef>

namespace nuvra::reporting {

// The identity of one query execution in a preview batch: bindings with equal
// keys share one server call.
class DocumentPreviewExecutionKey {
public:
    // Texts are trimmed (the reserved code also upper-cased), dates held in UTC.
    DocumentPreviewExecutionKey(const QString& savedQueryRef, const QString& reservedCode, const QString& reservedText,
                                const QDateTime& from, const QDateTime& to, qint64 generation, QString parameterFingerprint);

    const QString& savedQueryRef() const { return savedQueryRef_; }
    const QDateTime& from() const { return from_; }
    const QDateTime& to() const { return to_; }
    qint64 generation() const { return generation_; }
    const QString& parameterFingerprint() const { return parameterFingerprint_; }

    // "SAVED_QUERY|ref|code|text|from|to|fingerprint|generation".
    QString canonicalKeyString() const;
    // "DocumentPreviewExecutionKey(" + canonical string + ")".
    QString toString() const;
    bool operator==(const DocumentPreviewExecutionKey& other) const;

    // ISO 8601 in UTC with milliseconds and "Z".
    static QString utcText(const QDateTime& moment);

private:
    QString savedQueryRef_;
    QString reservedCode_;
    QString reservedText_;
    QDateTime from_;
    QDateTime to_;
    qint64 generation_;
    QString parameterFingerprint_;
};

std::size_t qHash(const DocumentPreviewExecutionKey& key, std::size_t seed = 0);

}  // namespace nuvra::reporting
