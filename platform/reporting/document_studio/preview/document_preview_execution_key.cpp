/*
 * Builds the value that tells one query execution from another by normalizing its parts once and
 * then comparing or writing them. The constructor does the cleaning, so operator==,
 * canonicalKeyString and qHash work on ready members. Equality compares the members directly,
 * while hashing goes through the canonical string.
 */
#include "platform/reporting/document_studio/preview/document_preview_execution_key.h"

#include <QHashFunctions>

namespace nuvra::reporting {

// The fingerprint is kept exactly as given, so two fingerprints that differ only in spacing make
// different keys.
DocumentPreviewExecutionKey::DocumentPreviewExecutionKey(const QString& savedQueryRef, const QString& reservedCode,
                                                         const QString& reservedText, const QDateTime& from, const QDateTime& to,
                                                         qint64 generation, QString parameterFingerprint)
    : savedQueryRef_(savedQueryRef.trimmed()),
      reservedCode_(reservedCode.trimmed().toUpper()),
      reservedText_(reservedText.trimmed()),
      from_(from.toUTC()),
      to_(to.toUTC()),
      generation_(generation),
      parameterFingerprint_(std::move(parameterFingerprint)) {}

// QDateTime holds milliseconds, so the microsecond digits never appear.
QString DocumentPreviewExecutionKey::utcText(const QDateTime& moment) {
    return moment.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + QLatin1Char('Z');
}

// Empty parts keep their place between the bars: with no code and no text, q1 is followed by three
// bars and then the start date.
QString DocumentPreviewExecutionKey::canonicalKeyString() const {
    return QStringList{QStringLiteral("SAVED_QUERY"),
                       savedQueryRef_,
                       reservedCode_,
                       reservedText_,
                       utcText(from_),
                       utcText(to_),
                       parameterFingerprint_,
                       QString::number(generation_)}
        .join(QLatin1Char('|'));
}

QString DocumentPreviewExecutionKey::toString() const {
    return QStringLiteral("DocumentPreviewExecutionKey(") + canonicalKeyString() + QLatin1Char(')');
}

bool DocumentPreviewExecutionKey::operator==(const DocumentPreviewExecutionKey& other) const {
    return savedQueryRef_ == other.savedQueryRef_ && reservedCode_ == other.reservedCode_ &&
           reservedText_ == other.reservedText_ && from_ == other.from_ && to_ == other.to_ && generation_ == other.generation_ &&
           parameterFingerprint_ == other.parameterFingerprint_;
}

// The hashed string must hold nothing that operator== ignores, or equal keys could get different
// hashes.
std::size_t qHash(const DocumentPreviewExecutionKey& key, std::size_t seed) {
    // Equal keys write the same canonical string.
    return qHash(key.canonicalKeyString(), seed);
}

}  // namespace nuvra::reporting
