#pragma once

#include <QString>

namespace nuvra::sandbox::reporting {

// Where a semantic member's values live in the laboratory's collections.
// The expressions are this table's own SQL text; no request ever adds to it.
struct MemberColumn {
    enum class Kind { text, number, date, count, boolean };
    const char* collection;
    const char* expression;
    Kind kind;
};

// The column of a member code, or nullptr for a code the engine cannot read.
const MemberColumn* memberColumn(const QString& memberCode);
// The collection a root entity's rows come from, or nullptr.
const char* rootCollection(const QString& entityCode);
// The root rows' date, which the request window applies to.
const char* rootDateExpression();

}  // namespace nuvra::sandbox::reporting
