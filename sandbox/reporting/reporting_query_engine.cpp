#include "sandbox/reporting/reporting_query_engine.h"

#include "platform/common/canonical_json.h"
#include "sandbox/reporting/reporting_member_columns.h"
#include "sandbox/reporting/saved_query_binding_check.h"
#include "sandbox/sandbox_database.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QSqlRecord>

#include <optional>

namespace nuvra::sandbox::reporting {

namespace {

using Kind = MemberColumn::Kind;

const QString kRoot = QStringLiteral("query_binding_v2");

[[noreturn]] void refuse(const char* code, const QString& path, const QString& message) {
    throw BindingRejected(QLatin1String(code), path, message);
}

QString jsonText(const Json& value) { return value.is_string() ? toQString(value.get<std::string>()) : QString(); }

bool isPositionToken(const QString& text) {
    const QString trimmed = text.trimmed();
    return trimmed.size() >= 2 && trimmed.startsWith(u'[') && trimmed.endsWith(u']');
}

// "{{code}}": a declared parameter's value.
std::optional<QString> declaredToken(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.size() > 4 && trimmed.startsWith(QLatin1String("{{")) && trimmed.endsWith(QLatin1String("}}")))
        return trimmed.mid(2, trimmed.size() - 4).trimmed();
    return std::nullopt;
}

// A member that the engine reads from the root's collection.
struct Column {
    QString code;
    const MemberColumn* column;
};

struct Aggregate {
    QString code;  // empty: none
};

const QStringList kAggregations{"COUNT", "COUNT_DISTINCT", "SUM", "AVG", "MIN", "MAX"};

QString aggregated(const QString& aggregation, const MemberColumn& column) {
    const QString expression = QLatin1String(column.expression);
    if (aggregation == QLatin1String("COUNT_DISTINCT")) return QStringLiteral("COUNT(DISTINCT ") + expression + u')';
    return aggregation + u'(' + expression + u')';
}

// The compiled statement with its bound values.
struct Compiled {
    QString sql;
    QVariantList binds;
    QStringList keys;            // row keys, in member order
    QList<bool> measureColumns;  // which keys carry an aggregate
    QList<bool> booleanColumns;  // which keys SQLite answers as 0 or 1
    QString shape;
    int cap = kMaxPreviewRows;
};

class Compiler {
public:
    Compiler(const Json& binding, const QueryInputs* inputs) : binding_(binding), inputs_(inputs) {}

    Compiled compile(const ResourceScope& scope) {
        checkSavedQueryBinding(binding_);
        const QString root = jsonText(binding_.value("rootEntity", Json()));
        collection_ = rootCollection(root);
        if (!collection_)
            refuse("UNSUPPORTED_ROOT", kRoot + QStringLiteral(".rootEntity"), QStringLiteral("Unknown root ") + root);

        Compiled out;
        out.shape = jsonText(binding_.value("expectedShape", Json()));
        QStringList selects;
        QStringList groups;
        bool anyAggregate = false;
        const Json members = readArray(binding_, "members");
        for (std::size_t i = 0; i < members.size(); ++i) {
            const QString path = kRoot + QStringLiteral(".members[%1]").arg(i);
            const QString code = jsonText(members[i].value("memberCode", Json()));
            const MemberColumn& column = columnOf(code, path + QStringLiteral(".memberCode"));
            QString aggregation = jsonText(members[i].value("aggregationCode", Json())).toUpper();
            if (!aggregation.isEmpty() && !kAggregations.contains(aggregation))
                refuse("UNKNOWN_AGGREGATION", path + QStringLiteral(".aggregationCode"), QStringLiteral("Unknown aggregation."));
            if (aggregation.isEmpty() && jsonText(members[i].value("role", Json())) == QLatin1String("MEASURE"))
                aggregation = column.kind == Kind::count ? QStringLiteral("COUNT") : QStringLiteral("SUM");
            const QString alias = QStringLiteral("c%1").arg(i);
            if (aggregation.isEmpty()) {
                selects << QLatin1String(column.expression) + QStringLiteral(" AS ") + alias;
                groups << alias;
            } else {
                anyAggregate = true;
                selects << aggregated(aggregation, column) + QStringLiteral(" AS ") + alias;
            }
            out.keys << code;
            out.measureColumns << !aggregation.isEmpty();
            out.booleanColumns << (aggregation.isEmpty() && column.kind == Kind::boolean);
        }
        const Json grouping = readArray(binding_, "grouping");
        for (std::size_t i = 0; i < grouping.size(); ++i) {
            const QString code = jsonText(grouping[i]);
            const MemberColumn& column = columnOf(code, kRoot + QStringLiteral(".grouping[%1]").arg(i));
            const qsizetype selected = out.keys.indexOf(code);
            const QString expression = selected >= 0 && !out.measureColumns[selected] ? QStringLiteral("c%1").arg(selected)
                                                                                      : QLatin1String(column.expression);
            if (!groups.contains(expression)) groups << expression;
        }

        QString sql = QStringLiteral("SELECT ") + selects.join(QStringLiteral(", ")) +
                      QStringLiteral(
                          " FROM resources WHERE collection = ? AND tenant_id = ? AND organization_id = ?"
                          " AND facility_id = ?");
        binds_ << QLatin1String(collection_) << scope.tenant.value_or(QString()) << scope.organization.value_or(QString())
               << scope.facility.value_or(QString());
        if (inputs_) {
            const QString date = QLatin1String(rootDateExpression());
            sql += QStringLiteral(" AND julianday(") + date + QStringLiteral(") >= julianday(?) AND julianday(") + date +
                   QStringLiteral(") <= julianday(?)");
            binds_ << inputs_->window.from << inputs_->window.to;
        }
        const Json tree = binding_.value("filterTree", Json());
        if (!tree.is_null())
            sql += QStringLiteral(" AND ") + filter(tree, kRoot + QStringLiteral(".filterTree"), QStringLiteral("param"));
        if (anyAggregate && !groups.isEmpty()) sql += QStringLiteral(" GROUP BY ") + groups.join(QStringLiteral(", "));
        sql += orderBy(out.keys, anyAggregate);

        const Json limit = binding_.value("limit", Json());
        const qint64 asked = limit.is_number_integer() ? limit.get<qint64>() : kMaxPreviewRows;
        out.cap = int(std::clamp<qint64>(asked, 1, kMaxPreviewRows));
        sql += QStringLiteral(" LIMIT ?");
        binds_ << out.cap + 1;
        out.sql = sql;
        out.binds = binds_;
        return out;
    }

private:
    const MemberColumn& columnOf(const QString& code, const QString& path) const {
        const MemberColumn* column = memberColumn(code);
        if (!column) refuse("UNKNOWN_MEMBER", path, QStringLiteral("Unknown member ") + code + u'.');
        if (qstrcmp(column->collection, collection_) != 0)
            refuse("UNSUPPORTED_RELATION", path, QStringLiteral("The member is not read from the root entity's rows."));
        return *column;
    }

    QString orderBy(const QStringList& keys, bool anyAggregate) const {
        QStringList parts;
        const Json sort = readArray(binding_, "sort");
        for (std::size_t i = 0; i < sort.size(); ++i) {
            const QString code = jsonText(sort[i].value("member", Json()));
            const MemberColumn& column = columnOf(code, kRoot + QStringLiteral(".sort[%1].member").arg(i));
            const qsizetype selected = keys.indexOf(code);
            const QString expression = selected >= 0 ? QStringLiteral("c%1").arg(selected) : QLatin1String(column.expression);
            const bool descending = jsonText(sort[i].value("direction", Json())).toUpper() == QLatin1String("DESC");
            parts << expression + (descending ? QStringLiteral(" DESC") : QStringLiteral(" ASC"));
        }
        if (!anyAggregate) parts << QStringLiteral("created_at ASC") << QStringLiteral("rowid ASC");
        return parts.isEmpty() ? QString() : QStringLiteral(" ORDER BY ") + parts.join(QStringLiteral(", "));
    }

    // The SQL of one filter node; `key` is its runtime parameter position.
    QString filter(const Json& node, const QString& path, const QString& key) {
        if (!node.is_object()) refuse("INVALID_FILTER", path, QStringLiteral("A filter node must be an object."));
        if (node.contains("children")) {
            const QString op = jsonText(node.value("operator", Json())).toUpper();
            if (op != QLatin1String("AND") && op != QLatin1String("OR"))
                refuse("INVALID_FILTER", path + QStringLiteral(".operator"), QStringLiteral("A group joins with AND or OR."));
            const Json& children = node["children"];
            QStringList parts;
            for (std::size_t i = 0; i < children.size(); ++i)
                parts << filter(children[i], path + QStringLiteral(".children[%1]").arg(i), key + QStringLiteral("_%1").arg(i));
            if (parts.isEmpty()) return QStringLiteral("1");
            return u'(' + parts.join(u' ' + op + u' ') + u')';
        }
        const QString code = jsonText(node.value("memberCode", Json()));
        const MemberColumn& column = columnOf(code, path + QStringLiteral(".memberCode"));
        const QString op = jsonText(node.value("operatorCode", Json())).toUpper();
        const Json value = node.value("value", Json());
        const QString valuePath = path + QStringLiteral(".value");
        const QString ownKey = key + u'_' + code;
        const bool date = column.kind == Kind::date;
        const QString expression =
            date ? QStringLiteral("julianday(%1)").arg(QLatin1String(column.expression)) : QLatin1String(column.expression);
        const QString placeholder = date ? QStringLiteral("julianday(?)") : QStringLiteral("?");
        auto scalar = [&](const Json& v, const QString& at, const QString& parameterKey) {
            binds_ << bound(v, at, parameterKey);
            return placeholder;
        };
        if (op == QLatin1String("BETWEEN")) {
            if (!value.is_array() || value.size() < 2)
                refuse("INVALID_VALUE", valuePath, QStringLiteral("BETWEEN needs two bounds."));
            const QString low = scalar(value[0], valuePath + QStringLiteral("[0]"), ownKey + QStringLiteral("_from"));
            const QString high = scalar(value[1], valuePath + QStringLiteral("[1]"), ownKey + QStringLiteral("_to"));
            return expression + QStringLiteral(" BETWEEN ") + low + QStringLiteral(" AND ") + high;
        }
        if (op == QLatin1String("IN")) {
            const Json items = value.is_array() ? value : Json::array({value});
            QStringList marks;
            for (std::size_t i = 0; i < items.size(); ++i)
                marks << scalar(items[i], valuePath + QStringLiteral("[%1]").arg(i), ownKey);
            return marks.isEmpty() ? QStringLiteral("0") : expression + QStringLiteral(" IN (") + marks.join(u',') + u')';
        }
        if (op == QLatin1String("CONTAINS")) {
            binds_ << bound(value, valuePath, ownKey).toString();
            return QStringLiteral("instr(lower(CAST(%1 AS TEXT)), lower(?)) > 0").arg(QLatin1String(column.expression));
        }
        static const QHash<QString, QString> comparisons{{QStringLiteral("EQ"), QStringLiteral(" = ")},
                                                         {QStringLiteral("NEQ"), QStringLiteral(" <> ")},
                                                         {QStringLiteral("GT"), QStringLiteral(" > ")},
                                                         {QStringLiteral("LT"), QStringLiteral(" < ")}};
        const auto comparison = comparisons.constFind(op);
        if (comparison == comparisons.constEnd())
            refuse("UNKNOWN_OPERATOR", path + QStringLiteral(".operatorCode"), QStringLiteral("Unknown operator ") + op + u'.');
        return expression + *comparison + scalar(value, valuePath, ownKey);
    }

    // A filter value as a bound SQL value, with runtime tokens resolved.
    QVariant bound(const Json& raw, const QString& path, const QString& positionKey) const {
        Json value = raw;
        if (value.is_string()) {
            const QString text = toQString(value.get<std::string>());
            std::optional<Json> resolved;
            if (isPositionToken(text)) {
                resolved = given(toStdString(positionKey));
            } else if (const auto code = declaredToken(text)) {
                resolved = given(toStdString(*code));
                if (!resolved) resolved = declaredDefault(*code);
            } else {
                resolved = value;
            }
            if (!resolved) {
                if (!inputs_) return QVariant(text);  // validation leaves tokens open
                refuse("MISSING_PARAMETER", path, QStringLiteral("No value was given for ") + text.trimmed() + u'.');
            }
            value = *resolved;
        }
        if (value.is_string()) return QVariant(toQString(value.get<std::string>()));
        if (value.is_boolean()) return QVariant(value.get<bool>() ? 1 : 0);
        if (value.is_number_integer()) return QVariant(value.get<qint64>());
        if (value.is_number()) return QVariant(value.get<double>());
        refuse("INVALID_VALUE", path, QStringLiteral("A filter value must be a text, a number or a boolean."));
    }

    std::optional<Json> given(const std::string& key) const {
        if (!inputs_ || !inputs_->parameterValues.is_object()) return std::nullopt;
        const auto found = inputs_->parameterValues.find(key);
        if (found == inputs_->parameterValues.end() || found->is_null()) return std::nullopt;
        return *found;
    }

    std::optional<Json> declaredDefault(const QString& code) const {
        if (!inputs_ || !inputs_->declaredParameters.is_array()) return std::nullopt;
        for (const Json& parameter : inputs_->declaredParameters) {
            if (jsonText(parameter.value("code", Json())) != code) continue;
            const Json fallback = parameter.value("defaultValue", Json());
            if (!fallback.is_null()) return fallback;
        }
        return std::nullopt;
    }

    const Json& binding_;
    const QueryInputs* inputs_;
    const char* collection_ = nullptr;
    QVariantList binds_;
};

Json cellOf(const QVariant& value) {
    if (value.isNull()) return nullptr;
    switch (value.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int: return value.toLongLong();
    case QMetaType::Double: return value.toDouble();
    default: return toStdString(value.toString());
    }
}

Json errorBlock(const BindingRejected& rejected) {
    return Json{
        {"status", "ERROR"},
        {"data", {{"summary", Json::object()}, {"rows", Json::array()}, {"series", Json::array()}}},
        {"error", {{"code", toStdString(rejected.code)}, {"path", toStdString(rejected.path)}, {"message", rejected.what()}}}};
}

Json seriesOf(const Json& rows, const Compiled& compiled) {
    Json series = Json::array();
    const qsizetype category = compiled.measureColumns.indexOf(false);
    const qsizetype measure = compiled.measureColumns.indexOf(true);
    if (compiled.shape != QLatin1String("CATEGORY_SERIES") || category < 0 || measure < 0) return series;
    for (const Json& row : rows)
        series.push_back(
            {{"category", row[toStdString(compiled.keys[category])]}, {"value", row[toStdString(compiled.keys[measure])]}});
    return series;
}

}  // namespace

QueryRun runSemanticQuery(SandboxDatabase& db, const ResourceScope& scope, const Json& binding, const QueryInputs& inputs) {
    QElapsedTimer timer;
    timer.start();
    Compiled compiled;
    try {
        compiled = Compiler(binding, &inputs).compile(scope);
    } catch (const BindingRejected& rejected) {
        return QueryRun{errorBlock(rejected),
                        Json{{"rowCount", 0}, {"truncated", false}, {"executionDurationMs", timer.elapsed()}}};
    }
    QSqlQuery query = db.run(compiled.sql, compiled.binds);
    Json rows = Json::array();
    bool truncated = false;
    while (query.next()) {
        if (int(rows.size()) == compiled.cap) {
            truncated = true;
            break;
        }
        Json row = Json::object();
        for (int i = 0; i < compiled.keys.size(); ++i) {
            Json cell = cellOf(query.value(i));
            if (compiled.booleanColumns[i] && cell.is_number()) cell = cell != 0;
            row[toStdString(compiled.keys[i])] = std::move(cell);
        }
        rows.push_back(std::move(row));
    }
    Json summary{{"rowCount", rows.size()}, {"truncated", truncated}};
    if (compiled.shape == QLatin1String("SCALAR") && !rows.empty() && !rows[0].empty())
        summary["value"] = rows[0].begin().value();
    Json series = seriesOf(rows, compiled);
    const qint64 count = qint64(rows.size());
    Json block{{"status", rows.empty() ? "EMPTY" : "SUCCESS"},
               {"data", {{"summary", std::move(summary)}, {"rows", std::move(rows)}, {"series", std::move(series)}}}};
    return QueryRun{std::move(block),
                    Json{{"rowCount", count}, {"truncated", truncated}, {"executionDurationMs", timer.elapsed()}}};
}

Json validateSemanticQuery(const Json& binding) {
    Json reply{{"valid", true}, {"error", nullptr}, {"queryFingerprint", toStdString(queryFingerprint(binding))}};
    try {
        Compiler(binding, nullptr).compile(ResourceScope{});
    } catch (const BindingRejected& rejected) {
        reply["valid"] = false;
        reply["error"] = Json{{"path", toStdString(rejected.path)}, {"code", toStdString(rejected.code)}};
    }
    return reply;
}

QString queryFingerprint(const Json& binding) {
    return QString::fromLatin1(QCryptographicHash::hash(canonicalJsonBytes(binding), QCryptographicHash::Sha256).toHex());
}

}  // namespace nuvra::sandbox::reporting
