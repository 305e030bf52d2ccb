#pragma once

#include <QDate>
#include <QString>

namespace nuvra::sandbox::document_registry {

// What a pattern's tokens stand for when a number is drawn.
struct PatternValues {
    QString prefix;
    QString suffix;
    QDate date;
    QString documentType;
    QString scopeCode;
    qint64 sequence = 0;
    int padding = 5;
};

// The number a scheme version's pattern gives: the tokens replaced in the
// order the pattern builder previews them, the sequence padded to the
// version's padding whatever digits follow "SEQ:" (as the preview shows it),
// anything else kept as written.
QString filledPattern(const QString& pattern, const PatternValues& values);

}  // namespace nuvra::sandbox::document_registry
