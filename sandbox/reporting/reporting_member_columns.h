#pragma once

#include <QString>
#include <QStringList>

namespace nuvra::sandbox::reporting {

// Where a semantic member's values live in the laboratory's collections.
// The expressions are this table's own SQL text; no request ever adds to it.
// "{e}" stands for the alias of the rows of `entity`.
struct MemberColumn {
    enum class Kind { text, number, integer, date, count, boolean };
    const char* entity;
    const char* expression;
    Kind kind;
};

// The column of a member code, or nullptr for a code the engine cannot read.
const MemberColumn* memberColumn(const QString& memberCode);
// The collection an entity's rows come from, or nullptr.
const char* entityCollection(const QString& entityCode);
// The rows' date, which the request window applies to, over "{e}".
const char* rowDateExpression();
// The entities to join, in order, to reach `to` from `from` through the
// declared relations (`from` itself not included); empty when `to` is `from`
// or cannot be reached.
QStringList relationPath(const QString& from, const QString& to);
// The join condition between the rows of two adjacent entities, over "{a}"
// (rows of `from`) and "{b}" (rows of `to`).
QString relationCondition(const QString& from, const QString& to);

}  // namespace nuvra::sandbox::reporting
