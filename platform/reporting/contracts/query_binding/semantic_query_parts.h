#pragma once

#include "platform/common/json.h"

#include <QString>

#include <cstddef>
#include <optional>

// The small records of a saved semantic query. Constructors (aggregate
// initialization) never validate; fromJson is the strict reader, reached
// through SemanticQueryBindingV2::fromJson, and throws QueryBindingFormatError.
namespace nuvra::reporting {

// The semantic model a query is written against.
struct SemanticIdentity {
    QString applicationCode;
    QString semanticModelCode;
    QString semanticSchemaVersion;

    static SemanticIdentity fromJson(const Json& json);
    Json toJson() const;
    friend bool operator==(const SemanticIdentity&, const SemanticIdentity&) = default;
};

// One returned column: a catalog member in a role, perhaps aggregated.
struct SemanticQueryMember {
    QString memberCode;
    QString role;
    std::optional<QString> aggregationCode;

    static SemanticQueryMember fromJson(const Json& json);
    Json toJson() const;
    // The same code and role with `aggregationCode`; none removes the aggregation.
    SemanticQueryMember copyWith(std::optional<QString> aggregationCode) const;
    // "code:role:aggregation", the aggregation empty when none; unique within a binding.
    QString identity() const;
    friend bool operator==(const SemanticQueryMember&, const SemanticQueryMember&) = default;
};

struct SemanticQuerySort {
    QString member;
    QString direction;

    static SemanticQuerySort fromJson(const Json& json);
    Json toJson() const;
    friend bool operator==(const SemanticQuerySort&, const SemanticQuerySort&) = default;
};

// A declared query parameter.
struct SemanticQueryParameter {
    QString code;
    QString type;
    bool required = false;
    QString source;
    Json defaultValue;  // null when absent
    std::optional<QString> description;

    static SemanticQueryParameter fromJson(const Json& json);
    Json toJson() const;
    friend bool operator==(const SemanticQueryParameter& a, const SemanticQueryParameter& b);
};

std::size_t qHash(const SemanticIdentity& identity, std::size_t seed = 0);
std::size_t qHash(const SemanticQueryMember& member, std::size_t seed = 0);
std::size_t qHash(const SemanticQuerySort& sort, std::size_t seed = 0);
std::size_t qHash(const SemanticQueryParameter& parameter, std::size_t seed = 0);

}  // namespace nuvra::reporting
