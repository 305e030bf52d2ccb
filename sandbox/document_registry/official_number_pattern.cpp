/*
 * Fills a number pattern by replacing its tokens one after another in a copy of the text.
 */
#include "sandbox/document_registry/official_number_pattern.h"

#include <QRegularExpression>

#include <algorithm>

namespace nuvra::sandbox::document_registry {

QString filledPattern(const QString& pattern, const PatternValues& values) {
    static const QRegularExpression sequenceToken(QStringLiteral("\\{SEQ:\\d+\\}"));
    // 42 with padding 5 becomes 00042; a longer number is not cut, and a padding below 1 counts as
    // 1.
    const QString sequence = QString::number(values.sequence).rightJustified(std::max(values.padding, 1), QLatin1Char('0'));
    QString text = pattern;
    // The order matters: each step also scans the text put in before it, so {YEAR} inside a prefix
    // is filled too, while the suffix goes in last and stays as given.
    text.replace(QStringLiteral("{PREFIX}"), values.prefix);
    text.replace(QStringLiteral("{YEAR}"), QString::number(values.date.year()));
    text.replace(QStringLiteral("{MONTH}"), QStringLiteral("%1").arg(values.date.month(), 2, 10, QLatin1Char('0')));
    text.replace(QStringLiteral("{DAY}"), QStringLiteral("%1").arg(values.date.day(), 2, 10, QLatin1Char('0')));
    text.replace(QStringLiteral("{DOC_TYPE}"), values.documentType);
    text.replace(QStringLiteral("{SCOPE_CODE}"), values.scopeCode);
    text.replace(sequenceToken, sequence);
    text.replace(QStringLiteral("{SEQ}"), sequence);
    text.replace(QStringLiteral("{SUFFIX}"), values.suffix);
    return text;
}

}  // namespace nuvra::sandbox::document_registry
