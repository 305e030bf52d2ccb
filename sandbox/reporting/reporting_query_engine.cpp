/*
 * Compiles a saved query binding into one SQLite statement over the resources table, runs it and
 * shapes the rows into a JSON block of summary, rows and series. Compiling first checks the
 * binding, then resolves members, grouping, sort items and filters in that order; each of these
 * may add a join, so the FROM text is put together only after the last of them. Values never enter
 * the SQL text: they are collected in the order of their placeholders and bound beside it.
 * Validation uses the same compile without runtime inputs and discards the statement, so it
 * refuses on the same binding checks as a run. The fingerprint is independent of compiling and
 * hashes the binding alone.
 */
#include "sandbox/reporting/reporting_query_engine.h"

#include "platform/common/canonical_json.h"
#include "sandbox/reporting/reporting_filter_values.h"
#include "sandbox/reporting/reporting_member_columns.h"
#include "sandbox/reporting/reporting_result_columns.h"
#include "sandbox/reporting/reporting_semantic_models.h"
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

// Being noreturn, it lets callers use a pointer or an optional straight after the check that
// refuses an empty one.
[[noreturn]] void refuse(const char* code, const QString& path, const QString& message) {
    throw BindingRejected(QLatin1String(code), path, message);
}

// A missing field and a field of another type both read as empty text, so the checks on codes and
// operators treat them alike.
QString jsonText(const Json& value) { return value.is_string() ? toQString(value.get<std::string>()) : QString(); }

// The text between the brackets is not looked up: the value comes from the filter node's position
// key.
bool isPositionToken(const QString& text) {
    const QString trimmed = text.trimmed();
    return trimmed.size() >= 2 && trimmed.startsWith(u'[') && trimmed.endsWith(u']');
}

// "{{code}}": a declared parameter's value.
std::optional<QString> declaredToken(const QString& text) {
    const QString trimmed = text.trimmed();
    // The length must exceed 4 so that a bare "{{}}" is not a token; "{{ status }}" gives
    // "status".
    if (trimmed.size() > 4 && trimmed.startsWith(QLatin1String("{{")) && trimmed.endsWith(QLatin1String("}}")))
        return trimmed.mid(2, trimmed.size() - 4).trimmed();
    return std::nullopt;
}

const QStringList kOperators{"EQ", "NEQ", "GT", "LT", "CONTAINS", "BETWEEN", "IN"};

// A selected member: its expression over its entity's rows (alias) and its aggregation (empty when none).
struct Selected {
    QString expression;
    QString alias;
    QString aggregation;
};

struct Sorted {
    QString expression;
    // An index i here also names the result column ci in the compiled SQL.
    qsizetype selected;  // the member's index among the selected ones, -1 when not selected
    bool descending;
};

// An IN value: a list as it stands; a typed text "APPROVED, REJECTED" is read as its comma-separated items.
Json listOf(const Json& value) {
    // A token is kept whole even when it has a comma inside, because it must still be resolved as
    // one value. Blank items are dropped: "A, ,B" gives A and B, and "," gives an empty list.
    const QString text = jsonText(value);
    if (!value.is_string() || isPositionToken(text) || declaredToken(text) || !text.contains(u',')) return Json::array({value});
    Json items = Json::array();
    for (const QString& item : text.split(u',', Qt::SkipEmptyParts))
        if (!item.trimmed().isEmpty()) items.push_back(toStdString(item.trimmed()));
    return items;
}

// The binding with each real number taken out (null in its place) and listed by its place, so the
// canonical form, which has no real numbers, still tells 1.5 from 2.5.
Json withoutReals(const Json& value, const std::string& place, Json& reals) {
    if (value.is_number_float()) {
        // The place keeps equal numbers apart: 1.5 in the first bound of a root BETWEEN is listed
        // as "/filterTree/value/0" with the text "1.5".
        reals.push_back(Json::array({place, value.dump()}));
        return nullptr;
    }
    Json out = value;
    if (value.is_object())
        for (auto it = value.begin(); it != value.end(); ++it)
            out[it.key()] = withoutReals(it.value(), place + '/' + it.key(), reals);
    if (value.is_array())
        for (std::size_t i = 0; i < value.size(); ++i) out[i] = withoutReals(value[i], place + '/' + std::to_string(i), reals);
    return out;
}

// The compiled statement with its bound values.
struct Compiled {
    // The statement's columns are c0, c1 and so on in member order, and the three lists below are
    // read by that same index, so they must stay equally long.
    QString sql;
    QVariantList binds;
    QStringList keys;            // row keys, in member order
    QList<bool> measureColumns;  // which keys carry an aggregate
    QList<bool> booleanColumns;  // which keys SQLite answers as 0 or 1
    QString shape;
    // Rows handed to the caller; the statement itself asks for one more.
    int cap = kMaxPreviewRows;
};

// Gathers joins, aliases and bound values in its fields while it walks the binding, so one object
// serves one compile. It keeps a reference to the binding and a pointer to the inputs, and both
// must outlive it. A null inputs pointer means validation: no date window is added and unresolved
// tokens are accepted.
class Compiler {
public:
    Compiler(const Json& binding, const QueryInputs* inputs) : binding_(binding), inputs_(inputs) {}

    Compiled compile(const ResourceScope& scope) {
        catalog_ = checkSavedQueryBinding(binding_);
        scope_ = scope;
        root_ = jsonText(binding_.value("rootEntity", Json()));
        const char* collection = entityCollection(root_);
        if (!collection)
            refuse("UNSUPPORTED_ROOT", kRoot + QStringLiteral(".rootEntity"), QStringLiteral("Unknown root ") + root_);
        // The root must have its alias before any member is resolved: reach() stops at an entity
        // that has one, and new aliases are numbered from the size of this map, so the first join
        // becomes e1.
        aliases_.insert(root_, QStringLiteral("e0"));

        Compiled out;
        out.shape = jsonText(binding_.value("expectedShape", Json()));
        QList<Selected> selected;
        QStringList codes, aggregations, roles;
        const Json members = readArray(binding_, "members");
        for (std::size_t i = 0; i < members.size(); ++i) {
            const QString path = kRoot + QStringLiteral(".members[%1]").arg(i);
            const QString code = jsonText(members[i].value("memberCode", Json()));
            // Resolving the column joins its entity, which the alias and expression lookups below
            // depend on.
            const MemberColumn& column = columnOf(code, path + QStringLiteral(".memberCode"));
            QString aggregation = memberAggregation(members[i], memberOf(catalog_, code));
            if (!aggregation.isEmpty() && !isAggregation(aggregation))
                refuse("UNKNOWN_AGGREGATION", path + QStringLiteral(".aggregationCode"), QStringLiteral("Unknown aggregation."));
            // A measure for which neither the binding nor the catalog names an aggregation still
            // needs one, or it would become a grouping dimension: count columns are counted,
            // others summed.
            if (aggregation.isEmpty() && jsonText(members[i].value("role", Json())) == QLatin1String("MEASURE"))
                aggregation = column.kind == Kind::count ? QStringLiteral("COUNT") : QStringLiteral("SUM");
            selected << Selected{expressionOf(column), aliases_.value(QLatin1String(column.entity)), aggregation};
            codes << code;
            aggregations << aggregation;
            roles << jsonText(members[i].value("role", Json()));
            out.measureColumns << !aggregation.isEmpty();
            // An aggregate over a boolean member is a figure, not a truth value, so it stays a
            // number in the answer.
            out.booleanColumns << (aggregation.isEmpty() && column.kind == Kind::boolean);
        }
        // Needs the complete lists, since a key depends on whether its code occurs more than once.
        out.keys = resultKeys(codes, aggregations, roles);
        QStringList groupings;
        const Json grouping = readArray(binding_, "grouping");
        for (std::size_t i = 0; i < grouping.size(); ++i)
            groupings << expressionOf(columnOf(jsonText(grouping[i]), kRoot + QStringLiteral(".grouping[%1]").arg(i)));
        const QList<Sorted> sorted = sortItems(codes);  // may join as well

        // The scope conditions come first in the text and so their four values come first in
        // where_. The date window and the filter tree follow, and text and values must keep this
        // same order.
        QString where = QStringLiteral(" WHERE ") + scoped(QStringLiteral("e0"), collection, where_);
        if (inputs_) {
            // Both ends of the window are included. A row without a readable date gives NULL here,
            // which fails the comparison, so it is left out.
            const QString date = onRows(QLatin1String(rowDateExpression()), QStringLiteral("e0"));
            where += QStringLiteral(" AND julianday(") + date + QStringLiteral(") >= julianday(?) AND julianday(") + date +
                     QStringLiteral(") <= julianday(?)");
            where_ << filterValueOf(Json(toStdString(inputs_->window.from)), Kind::date, "INVALID_VALUE",
                                    QStringLiteral("date_from"))
                   << filterValueOf(Json(toStdString(inputs_->window.to)), Kind::date, "INVALID_VALUE",
                                    QStringLiteral("date_to"));
        }
        const Json tree = binding_.value("filterTree", Json());
        if (!tree.is_null())
            where += QStringLiteral(" AND ") + filter(tree, kRoot + QStringLiteral(".filterTree"), QStringLiteral("param"));
        // Reads joins_ only now, because the filter tree may have joined further entities.
        const QString from = QStringLiteral(" FROM resources e0") + joins_ + where;
        // A grouping alone is enough for the grouped form, even when no member carries an
        // aggregate.
        const bool grouped = out.measureColumns.contains(true) || !groupings.isEmpty();
        QString sql = grouped ? groupedSql(selected, groupings, sorted, from) : rowSql(selected, sorted, from);

        const Json limit = binding_.value("limit", Json());
        const qint64 asked = limit.is_number_integer() ? limit.get<qint64>() : kMaxPreviewRows;
        // A limit of 0 or less becomes 1, 9000 becomes 5000, and a limit that is not an integer
        // counts as 5000.
        out.cap = int(std::clamp<qint64>(asked, 1, kMaxPreviewRows));
        sql += QStringLiteral(" LIMIT ?");
        out.sql = sql;
        // Follows the placeholders through the text: the ON conditions, then WHERE, then LIMIT.
        out.binds = joinBinds_ + where_;
        // The extra row only tells whether more rows exist: a cap of 100 asks for 101.
        out.binds << out.cap + 1;
        return out;
    }

private:
    // The caller's own rows of `collection` under `alias`; the values go to `binds`.
    QString scoped(const QString& alias, const char* collection, QVariantList& binds) const {
        // Adds exactly four values, matching the four placeholders below. A part missing from the
        // scope binds an empty value instead of dropping its condition, so an incomplete scope
        // does not widen the rows.
        binds << QLatin1String(collection) << scope_.tenant.value_or(QString()) << scope_.organization.value_or(QString())
              << scope_.facility.value_or(QString());
        return QStringLiteral("%1.collection = ? AND %1.tenant_id = ? AND %1.organization_id = ? AND %1.facility_id = ?")
            .arg(alias);
    }

    // The expression is taken by value because replace() changes it in place.
    static QString onRows(QString expression, const QString& alias) { return expression.replace(QLatin1String("{e}"), alias); }

    // The entity must already have been reached, as columnOf() ensures; otherwise the alias lookup
    // gives empty text and the SQL names no table.
    QString expressionOf(const MemberColumn& column) const {
        return onRows(QLatin1String(column.expression), aliases_.value(QLatin1String(column.entity)));
    }

    // Joins the rows of `entity` through the declared relations from the root.
    void reach(const QString& entity, const QString& path) {
        // An entity is joined at most once, so members, sort items and conditions on it all speak
        // of the same joined row.
        if (aliases_.contains(entity)) return;
        const QStringList hops = relationPath(root_, entity);
        if (hops.isEmpty()) refuse("UNSUPPORTED_RELATION", path, QStringLiteral("No declared relation reaches ") + entity + u'.');
        QString from = root_;
        for (const QString& hop : hops) {
            if (!aliases_.contains(hop)) {
                // Read before the insert below: with e0 and e1 taken the map holds two entries and
                // the next alias is e2.
                const QString alias = QStringLiteral("e%1").arg(aliases_.size());
                QString condition = relationCondition(from, hop);
                condition.replace(QLatin1String("{a}"), aliases_.value(from)).replace(QLatin1String("{b}"), alias);
                // A left join keeps root rows that have no related row. For the same reason the
                // scope conditions stand in ON: in WHERE they would drop those rows. Their values
                // go to joinBinds_, since they precede the WHERE values in the text.
                joins_ += QStringLiteral(" LEFT JOIN resources ") + alias + QStringLiteral(" ON ") +
                          scoped(alias, entityCollection(hop), joinBinds_) + QStringLiteral(" AND ") + condition;
                aliases_.insert(hop, alias);
            }
            // The next hop is joined to this one and not to the root, also when this hop was
            // already joined by an earlier path.
            from = hop;
        }
    }

    // Looks up a member and joins its entity as a side effect. Call it before expressionOf(), and
    // before the FROM text is built.
    const MemberColumn& columnOf(const QString& code, const QString& path) {
        const MemberColumn* column = memberColumn(code);
        if (!column) refuse("UNKNOWN_MEMBER", path, QStringLiteral("Unknown member ") + code + u'.');
        reach(QLatin1String(column->entity), path);
        return *column;
    }

    // The sort items, each with the member's expression and where it is selected (-1 when not).
    QList<Sorted> sortItems(const QStringList& codes) {
        QList<Sorted> items;
        const Json sort = readArray(binding_, "sort");
        for (std::size_t i = 0; i < sort.size(); ++i) {
            const QString code = jsonText(sort[i].value("member", Json()));
            const MemberColumn& column = columnOf(code, kRoot + QStringLiteral(".sort[%1].member").arg(i));
            // Anything other than DESC, a missing direction included, sorts ascending.
            const bool descending = jsonText(sort[i].value("direction", Json())).toUpper() == QLatin1String("DESC");
            // For a member selected more than once the first occurrence is taken: with the codes
            // a, b, a, a sort by a uses column c0.
            items << Sorted{expressionOf(column), codes.indexOf(code), descending};
        }
        return items;
    }

    static QString direction(const Sorted& item) { return item.descending ? QStringLiteral(" DESC") : QStringLiteral(" ASC"); }

    // Rows of the query's entities: a related entity that no member shows (one a condition reaches) repeats no row.
    QString rowSql(const QList<Selected>& selected, const QList<Sorted>& sorted, const QString& from) const {
        QStringList columns;
        // These ids decide what counts as one row. With a condition on a request's samples and no
        // sample member shown, three matching samples collapse into one row; selecting a sample
        // member adds its alias's id and keeps all three.
        QStringList rowIds{QStringLiteral("e0.id")};
        for (qsizetype i = 0; i < selected.size(); ++i) {
            columns << selected[i].expression + QStringLiteral(" AS c%1").arg(i);
            if (!rowIds.contains(selected[i].alias + QStringLiteral(".id"))) rowIds << selected[i].alias + QStringLiteral(".id");
        }
        QStringList order;
        for (const Sorted& item : sorted)
            order << (item.selected >= 0 ? QStringLiteral("c%1").arg(item.selected) : item.expression) + direction(item);
        // Breaks ties, so that equal sort values, or no sort at all, still give a repeatable order
        // under the limit.
        order << QStringLiteral("e0.created_at ASC") << QStringLiteral("e0.rowid ASC");
        QString sql = QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) + from;
        // Without a join each root row already appears once and needs no grouping.
        if (!joins_.isEmpty()) sql += QStringLiteral(" GROUP BY ") + rowIds.join(QStringLiteral(", "));
        return sql + QStringLiteral(" ORDER BY ") + order.join(QStringLiteral(", "));
    }

    // Groups of the query's dimensions. Each aggregate runs over the distinct rows of its member's own entity in
    // the group, so a join that repeats a row (a request with three samples) never counts it more than once.
    static QString groupedSql(const QList<Selected>& selected, const QStringList& groupings, const QList<Sorted>& sorted,
                              const QString& from) {
        // Compared by expression, so a member that is both selected and listed in the grouping
        // makes one dimension.
        QStringList dimensions;  // d0, d1, ...: the expressions the groups are made of
        for (const Selected& item : selected)
            if (item.aggregation.isEmpty() && !dimensions.contains(item.expression)) dimensions << item.expression;
        for (const QString& expression : groupings)
            if (!dimensions.contains(expression)) dimensions << expression;
        QStringList dims;
        QStringList joined;
        for (qsizetype d = 0; d < dimensions.size(); ++d) {
            dims << QStringLiteral("d%1").arg(d);
            joined << dimensions[d] + QStringLiteral(" AS d%1").arg(d);
        }
        // Each aggregate takes its row's id as k and its value as v, numbered by the member's
        // place among the selected ones. The id is what later tells repeated rows from equal
        // values.
        for (qsizetype i = 0; i < selected.size(); ++i)
            if (!selected[i].aggregation.isEmpty())
                joined << selected[i].alias + QStringLiteral(".id AS k%1").arg(i)
                       << selected[i].expression + QStringLiteral(" AS v%1").arg(i);
        for (qsizetype s = 0; s < sorted.size(); ++s) joined << sorted[s].expression + QStringLiteral(" AS s%1").arg(s);

        const QString dimList = dims.join(QStringLiteral(", "));
        // Without dimensions there is no GROUP BY, so the aggregates answer one row even when
        // nothing matched.
        const QString groupBy = dims.isEmpty() ? QString() : QStringLiteral(" GROUP BY ") + dimList;
        const QString prefix = dims.isEmpty() ? QString() : dimList + QStringLiteral(", ");
        // All placeholders of the joins and conditions sit in j, which appears once; the parts
        // built on j add none, so the bind order holds.
        QString sql = QStringLiteral("WITH j AS (SELECT ") + joined.join(QStringLiteral(", ")) + from + u')';
        QStringList groupColumns = dims;
        groupColumns << QStringLiteral("COUNT(*) AS n");  // one group of all rows when there are no dimensions
        // A group can hold several values of a sort member, and the smallest one stands for the
        // group.
        for (qsizetype s = 0; s < sorted.size(); ++s) groupColumns << QStringLiteral("MIN(s%1) AS s%1").arg(s);
        sql += QStringLiteral(", g AS (SELECT ") + groupColumns.join(QStringLiteral(", ")) + QStringLiteral(" FROM j") + groupBy +
               u')';
        QStringList columns;
        QString joins;
        for (qsizetype i = 0; i < selected.size(); ++i) {
            const QString& aggregation = selected[i].aggregation;
            if (aggregation.isEmpty()) {
                columns << QStringLiteral("g.d%1 AS c%2").arg(dimensions.indexOf(selected[i].expression)).arg(i);
                continue;
            }
            const QString value = QStringLiteral("v%1").arg(i);
            const QString figure = aggregation == QLatin1String("COUNT_DISTINCT")
                                       ? QStringLiteral("COUNT(DISTINCT %1)").arg(value)
                                       : aggregation + u'(' + value + u')';
            // An amount of 10 on a request with three samples fills three rows of j with the same
            // k and v; DISTINCT leaves one, so SUM gives 10 and not 30. Two requests of 10 each
            // differ in k and give 20.
            sql += QStringLiteral(", m%1 AS (SELECT %2%3 AS a FROM (SELECT DISTINCT %2k%1, v%1 FROM j)%4)")
                       .arg(QString::number(i), prefix, figure, groupBy);
            // The leading 1 keeps the ON condition valid when there are no dimensions. IS is used
            // because it matches NULL with NULL; with = the group whose dimension is NULL would
            // lose its figures.
            QStringList same{QStringLiteral("1")};
            for (const QString& d : dims) same << QStringLiteral("g.%1 IS m%2.%1").arg(d).arg(i);
            joins += QStringLiteral(" LEFT JOIN m%1 ON ").arg(i) + same.join(QStringLiteral(" AND "));
            columns << QStringLiteral("m%1.a AS c%1").arg(i);
        }
        sql += QStringLiteral(" SELECT ") + columns.join(QStringLiteral(", ")) + QStringLiteral(" FROM g") + joins;
        QStringList order;
        // A selected member sorts by its shown column, which for a measure is the aggregate;
        // others sort by the group's smallest value.
        for (qsizetype s = 0; s < sorted.size(); ++s)
            order << (sorted[s].selected >= 0 ? QStringLiteral("c%1").arg(sorted[s].selected) : QStringLiteral("g.s%1").arg(s)) +
                         direction(sorted[s]);
        if (!order.isEmpty()) sql += QStringLiteral(" ORDER BY ") + order.join(QStringLiteral(", "));
        return sql;
    }

    // Only the operators the catalog allows for the member (`op` upper-cased), and only on a filterable member.
    void checkOperator(const QString& code, const QString& op, const QString& path) const {
        // A member without a catalog entry passes both checks, and an empty operator list
        // restricts nothing. An entry without a filterable flag counts as not filterable.
        const Json member = memberOf(catalog_, code);
        if (member.is_object() && !member.value("filterable", false))
            refuse("FIELD_NOT_FILTERABLE", path + QStringLiteral(".memberCode"),
                   QStringLiteral("The member cannot be filtered."));
        const Json allowed = member.is_object() ? member.value("allowedOperators", Json::array()) : Json::array();
        const auto same = [&](const Json& code) { return jsonText(code).toUpper() == op; };
        if (!allowed.empty() && std::none_of(allowed.begin(), allowed.end(), same))
            refuse("UNSUPPORTED_OPERATOR_FOR_FIELD", path + QStringLiteral(".operatorCode"),
                   QStringLiteral("The operator ") + op + QStringLiteral(" is not allowed for ") + code + u'.');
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
            // The key grows by child index: from "param", the first child of the second child is
            // "param_1_0". A condition there on a member coded status looks for
            // "param_1_0_status".
            for (std::size_t i = 0; i < children.size(); ++i)
                parts << filter(children[i], path + QStringLiteral(".children[%1]").arg(i), key + QStringLiteral("_%1").arg(i));
            // A group without children sets no condition, so it reads as true.
            if (parts.isEmpty()) return QStringLiteral("1");
            // The parentheses keep an OR group whole beside the conditions joined to it with AND.
            return u'(' + parts.join(u' ' + op + u' ') + u')';
        }
        const QString code = jsonText(node.value("memberCode", Json()));
        const MemberColumn& column = columnOf(code, path + QStringLiteral(".memberCode"));
        const QString op = jsonText(node.value("operatorCode", Json())).toUpper();
        if (!kOperators.contains(op))
            refuse("UNKNOWN_OPERATOR", path + QStringLiteral(".operatorCode"), QStringLiteral("Unknown operator ") + op + u'.');
        checkOperator(code, op, path);
        const Json value = node.value("value", Json());
        const QString valuePath = path + QStringLiteral(".value");
        const QString ownKey = key + u'_' + code;
        const bool date = column.kind == Kind::date;
        const QString plain = expressionOf(column);
        // Dates are compared as julianday numbers on both sides, so texts that write the same
        // moment differently still compare equal.
        const QString expression = date ? QStringLiteral("julianday(%1)").arg(plain) : plain;
        const QString placeholder = date ? QStringLiteral("julianday(?)") : QStringLiteral("?");
        // Adds the value and returns its placeholder together, which keeps the two in step.
        auto scalar = [&](const Json& v, const QString& at, const QString& parameterKey) {
            where_ << bound(v, column.kind, at, parameterKey);
            return placeholder;
        };
        if (op == QLatin1String("BETWEEN")) {
            // Further bounds after the second are ignored. SQL's BETWEEN includes both ends.
            if (!value.is_array() || value.size() < 2)
                refuse("INVALID_VALUE", valuePath, QStringLiteral("BETWEEN needs two bounds."));
            // The bounds are bound in two separate statements because C++ does not fix the order
            // in which the operands of + are evaluated, and swapped values would turn the range
            // round.
            const QString low = scalar(value[0], valuePath + QStringLiteral("[0]"), ownKey + QStringLiteral("_from"));
            const QString high = scalar(value[1], valuePath + QStringLiteral("[1]"), ownKey + QStringLiteral("_to"));
            return expression + QStringLiteral(" BETWEEN ") + low + QStringLiteral(" AND ") + high;
        }
        if (op == QLatin1String("IN")) {
            const Json items = value.is_array() ? value : listOf(value);
            QStringList marks;
            // All items share one position key, so position tokens in a list all resolve to the
            // same value.
            for (std::size_t i = 0; i < items.size(); ++i)
                marks << scalar(items[i], valuePath + QStringLiteral("[%1]").arg(i), ownKey);
            // No items means nothing can match, so the condition is false.
            return marks.isEmpty() ? QStringLiteral("0") : expression + QStringLiteral(" IN (") + marks.join(u',') + u')';
        }
        if (op == QLatin1String("CONTAINS")) {
            // Searches the member's text form whatever its kind, dates included. With instr the
            // characters % and _ are ordinary text, unlike in LIKE.
            where_ << bound(value, Kind::text, valuePath, ownKey).toString();
            return QStringLiteral("instr(lower(CAST(%1 AS TEXT)), lower(?)) > 0").arg(plain);
        }
        static const QHash<QString, QString> comparisons{{QStringLiteral("EQ"), QStringLiteral(" = ")},
                                                         {QStringLiteral("NEQ"), QStringLiteral(" <> ")},
                                                         {QStringLiteral("GT"), QStringLiteral(" > ")},
                                                         {QStringLiteral("LT"), QStringLiteral(" < ")}};
        // Only the four operators of the table get this far. A NULL member satisfies none of them,
        // so NEQ also leaves out rows without a value.
        return expression + comparisons.value(op) + scalar(value, valuePath, ownKey);
    }

    // A filter value as a bound SQL value of the member's type, with runtime tokens resolved.
    QVariant bound(const Json& raw, Kind kind, const QString& path, const QString& positionKey) const {
        if (!raw.is_string()) return filterValueOf(raw, kind, "INVALID_VALUE", path);
        const QString text = toQString(raw.get<std::string>());
        std::optional<Json> resolved;
        // A position token takes only the runtime value under its key; a declared token falls back
        // to the parameter's default. A resolved value is not searched for tokens again.
        if (isPositionToken(text)) {
            resolved = given(toStdString(positionKey));
        } else if (const auto code = declaredToken(text)) {
            resolved = given(toStdString(*code));
            if (!resolved) resolved = declaredDefault(*code);
        } else {
            return filterValueOf(raw, kind, "INVALID_VALUE", path);
        }
        if (!resolved) {
            if (!inputs_) return QVariant(text);  // validation leaves tokens open
            refuse("MISSING_PARAMETER", path, QStringLiteral("No value was given for ") + text.trimmed() + u'.');
        }
        // A code of its own tells a bad runtime value or default from a bad value written in the
        // binding.
        return filterValueOf(*resolved, kind, "INVALID_PARAMETER_VALUE", path);
    }

    std::optional<Json> given(const std::string& key) const {
        if (!inputs_ || !inputs_->parameterValues.is_object()) return std::nullopt;
        const auto found = inputs_->parameterValues.find(key);
        // An explicit null counts as not given, so a declared default can still apply.
        if (found == inputs_->parameterValues.end() || found->is_null()) return std::nullopt;
        return *found;
    }

    std::optional<Json> declaredDefault(const QString& code) const {
        if (!inputs_ || !inputs_->declaredParameters.is_array()) return std::nullopt;
        for (const Json& parameter : inputs_->declaredParameters) {
            if (jsonText(parameter.value("code", Json())) != code) continue;
            const Json fallback = parameter.value("defaultValue", Json());
            // A declaration without a default does not end the search; a later one with the same
            // code may supply it.
            if (!fallback.is_null()) return fallback;
        }
        return std::nullopt;
    }

    const Json& binding_;
    const QueryInputs* inputs_;
    Json catalog_;
    ResourceScope scope_;
    QString root_;
    QHash<QString, QString> aliases_;  // entity code to its rows' alias
    QString joins_;
    QVariantList joinBinds_;
    // Holds the values of the WHERE conditions, not their text.
    QVariantList where_;
};

Json cellOf(const QVariant& value) {
    // Tested before the type, since a NULL column may still carry one and would otherwise become 0
    // or empty text.
    if (value.isNull()) return nullptr;
    switch (value.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int: return value.toLongLong();
    case QMetaType::Double: return value.toDouble();
    default: return toStdString(value.toString());
    }
}

// Keeps the data layout of a successful answer, with empty parts, so a reader can go through data
// without first checking the status.
Json errorBlock(const BindingRejected& rejected) {
    return Json{
        {"status", "ERROR"},
        {"data", {{"summary", Json::object()}, {"rows", Json::array()}, {"series", Json::array()}}},
        {"error", {{"code", toStdString(rejected.code)}, {"path", toStdString(rejected.path)}, {"message", rejected.what()}}}};
}

Json seriesOf(const Json& rows, const Compiled& compiled) {
    Json series = Json::array();
    // The first column without an aggregate names the points and the first with one gives their
    // values. With a status and a count these are columns 0 and 1; further measures stay in the
    // point under their own keys.
    const qsizetype category = compiled.measureColumns.indexOf(false);
    const qsizetype measure = compiled.measureColumns.indexOf(true);
    if (compiled.shape != QLatin1String("CATEGORY_SERIES") || category < 0 || measure < 0) return series;
    // A point keeps the row's member codes, which a chart's field mappings name.
    for (const Json& row : rows) {
        Json point = row;
        point["category"] = row[toStdString(compiled.keys[category])];
        point["value"] = row[toStdString(compiled.keys[measure])];
        series.push_back(std::move(point));
    }
    return series;
}

}  // namespace

// Only compiling is guarded: a refused binding becomes an ERROR block, while an exception from
// running the statement reaches the caller.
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
        // The row past the cap is seen but not stored, so exactly cap rows remain and truncated is
        // set.
        if (int(rows.size()) == compiled.cap) {
            truncated = true;
            break;
        }
        Json row = Json::object();
        for (int i = 0; i < compiled.keys.size(); ++i) {
            Json cell = cellOf(query.value(i));
            // A NULL is not a number and stays null, so an unknown value does not turn into false.
            if (compiled.booleanColumns[i] && cell.is_number()) cell = cell != 0;
            row[toStdString(compiled.keys[i])] = std::move(cell);
        }
        rows.push_back(std::move(row));
    }
    // An answer without rows has an empty summary, which reads as empty.
    Json summary = rows.empty() ? Json::object() : Json{{"rowCount", rows.size()}, {"truncated", truncated}};
    if (compiled.shape == QLatin1String("SCALAR") && !rows.empty() && !rows[0].empty())
        summary["value"] = rows[0].begin().value();
    // Series and count are taken before rows is moved into the block below. A count without
    // dimensions over no matching rows still has one row holding 0, so its status is SUCCESS and
    // not EMPTY.
    Json series = seriesOf(rows, compiled);
    const qint64 count = qint64(rows.size());
    Json block{{"status", rows.empty() ? "EMPTY" : "SUCCESS"},
               {"data", {{"summary", std::move(summary)}, {"rows", std::move(rows)}, {"series", std::move(series)}}}};
    return QueryRun{std::move(block),
                    Json{{"rowCount", count}, {"truncated", truncated}, {"executionDurationMs", timer.elapsed()}}};
}

// The empty scope is harmless here because the statement is never run; only the exception matters.
void checkSemanticQuery(const Json& binding) { Compiler(binding, nullptr).compile(ResourceScope{}); }

Json validateSemanticQuery(const Json& binding) {
    // The fingerprint is taken before the check, so a refused binding carries one too.
    Json reply{{"valid", true}, {"error", nullptr}, {"queryFingerprint", toStdString(queryFingerprint(binding))}};
    try {
        checkSemanticQuery(binding);
    } catch (const BindingRejected& rejected) {
        reply["valid"] = false;
        reply["error"] = Json{{"path", toStdString(rejected.path)}, {"code", toStdString(rejected.code)}};
    }
    return reply;
}

QString queryFingerprint(const Json& binding) {
    Json reals = Json::array();
    Json plain = withoutReals(binding, std::string(), reals);
    // The wrapper is used only when there are real numbers; other bindings hash as they stand.
    // {"value": 1.5} becomes a binding with null plus the entry "/value", "1.5", while the integer
    // 1 stays in place and so differs from 1.0.
    if (!reals.empty()) plain = Json{{"binding", std::move(plain)}, {"reals", std::move(reals)}};
    return QString::fromLatin1(QCryptographicHash::hash(canonicalJsonBytes(plain), QCryptographicHash::Sha256).toHex());
}

}  // namespace nuvra::sandbox::reporting
