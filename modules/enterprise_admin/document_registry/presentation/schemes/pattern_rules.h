#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace nuvra {

// The pattern tokens, in the order the builder offers them.
const QStringList& patternTokens();

// The sample number a pattern gives on `date`: each token replaced in turn
// over the whole text (so a prefix that holds a later token is replaced
// again), anything else kept as typed; "—" for a blank pattern.
QString computePatternPreview(const QString& pattern, const QString& prefix, const QString& suffix, int padding,
                              const QDate& date);

// A pattern text with its caret or selection; a negative start means the
// field has no caret yet.
struct PatternEdit {
    QString text;
    int selectionStart = -1;
    int selectionEnd = -1;

    bool operator==(const PatternEdit&) const = default;
};

// Without a caret the token is appended after "/" and the caret stays
// unset; otherwise it replaces the selection and the caret follows it.
PatternEdit insertPatternToken(const PatternEdit& edit, const QString& token);

}  // namespace nuvra
