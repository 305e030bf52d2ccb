#pragma once

#include <QString>
#include <QStringList>

// The formula editor's expression edits and its check line, as pure functions.
namespace nuvra::dynamic_builder::formula_expression {

// The trimmed text, a space and the token; the token alone on an empty text.
QString withToken(const QString& expression, const QString& token);
// The trimmed text without its last space-separated part.
QString withoutLastToken(const QString& expression);

struct Check {
    enum class State { none, sound, faulty };
    State state = State::none;
    QString text;
    // Syntax problems of the text, each naming its position; shown in red
    // before the reference check.
    QStringList syntaxIssues;
};

// What the check line shows for `expression` of a formula targeting
// `targetCode`, where `available` are the codes it may reference.
Check check(const QString& expression, const QString& targetCode, const QStringList& available);

}  // namespace nuvra::dynamic_builder::formula_expression
