/*
 * Holds the text rules behind the pattern builder as plain functions without widgets: the token
 * list, the sample number and the insertion of a token. None of them keeps state between calls
 * apart from constant statics.
 */
#include "modules/enterprise_admin/document_registry/presentation/schemes/pattern_rules.h"

#include <QRegularExpression>

#include <algorithm>

namespace nuvra {

const QStringList& patternTokens() {
    static const QStringList tokens{QStringLiteral("{PREFIX}"), QStringLiteral("{YEAR}"),     QStringLiteral("{MONTH}"),
                                    QStringLiteral("{DAY}"),    QStringLiteral("{DOC_TYPE}"), QStringLiteral("{SCOPE_CODE}"),
                                    QStringLiteral("{SEQ:5}"),  QStringLiteral("{SUFFIX}")};
    return tokens;
}

QString computePatternPreview(const QString& pattern, const QString& prefix, const QString& suffix, int padding,
                              const QDate& date) {
    if (pattern.trimmed().isEmpty()) return QStringLiteral("—");
    // The width comes from padding alone, and the digits inside the token are ignored: "{SEQ:3}"
    // with padding 5 gives "00001". A padding of 0 or less gives "1".
    const QString sequence = QStringLiteral("1").rightJustified(std::max(padding, 1), QLatin1Char('0'));
    static const QRegularExpression sequenceToken(QStringLiteral("\\{SEQ:\\d+\\}"));
    QString text = pattern;
    text.replace(QStringLiteral("{PREFIX}"), prefix.isEmpty() ? QStringLiteral("OUT") : prefix);
    text.replace(QStringLiteral("{YEAR}"), QString::number(date.year()));
    text.replace(QStringLiteral("{MONTH}"), QStringLiteral("%1").arg(date.month(), 2, 10, QLatin1Char('0')));
    text.replace(QStringLiteral("{DAY}"), QStringLiteral("%1").arg(date.day(), 2, 10, QLatin1Char('0')));
    text.replace(QStringLiteral("{DOC_TYPE}"), QStringLiteral("LTR"));
    text.replace(QStringLiteral("{SCOPE_CODE}"), QStringLiteral("FAC-01"));
    text.replace(sequenceToken, sequence);
    text.replace(QStringLiteral("{SEQ}"), sequence);
    // The suffix goes in last, so a token inside it stays as typed: the suffix "{YEAR}" appears
    // literally, while the same text as a prefix becomes the year.
    text.replace(QStringLiteral("{SUFFIX}"), suffix);
    return text;
}

PatternEdit insertPatternToken(const PatternEdit& edit, const QString& token) {
    if (edit.selectionStart < 0) return {edit.text + QLatin1Char('/') + token, -1, -1};
    const int length = int(edit.text.size());
    // A missing end counts as the start, a backwards selection is put in order, and positions
    // beyond the text are clamped to its length. Positions 23 and 16 thus give the range 16 to 23.
    const int start =
        std::clamp(std::min(edit.selectionStart, edit.selectionEnd < 0 ? edit.selectionStart : edit.selectionEnd), 0, length);
    const int end = std::clamp(std::max(edit.selectionStart, edit.selectionEnd), 0, length);
    QString text = edit.text;
    text.replace(start, end - start, token);
    const int caret = start + int(token.size());
    return {text, caret, caret};
}

}  // namespace nuvra
