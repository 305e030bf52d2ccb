/*
 * Supplies the fixed words a query binding may use and the check of its row limit. Each word list
 * is built on its first call and then returned by reference, so callers share one copy that they
 * cannot change.
 */
#include "platform/reporting/contracts/query_binding/query_binding_vocabulary.h"

namespace nuvra::reporting {

const QStringList& expectedShapes() {
    static const QStringList values{QStringLiteral("SCALAR"),          QStringLiteral("ROWSET"),
                                    QStringLiteral("CATEGORY_SERIES"), QStringLiteral("TIME_SERIES"),
                                    QStringLiteral("CATEGORY_SHARE"),  QStringLiteral("LOOKUP_OPTIONS")};
    return values;
}

const QStringList& memberRoles() {
    static const QStringList values{QStringLiteral("FIELD"), QStringLiteral("DIMENSION"), QStringLiteral("MEASURE")};
    return values;
}

const QStringList& sortDirections() {
    static const QStringList values{QStringLiteral("ASC"), QStringLiteral("DESC")};
    return values;
}

const QStringList& filterGroupOperators() {
    static const QStringList values{QStringLiteral("AND"), QStringLiteral("OR")};
    return values;
}

const QStringList& parameterTypes() {
    static const QStringList values{QStringLiteral("STRING"),  QStringLiteral("INTEGER"), QStringLiteral("DECIMAL"),
                                    QStringLiteral("BOOLEAN"), QStringLiteral("DATE"),    QStringLiteral("DATE_TIME"),
                                    QStringLiteral("UUID")};
    return values;
}

const QStringList& parameterSources() {
    static const QStringList values{QStringLiteral("CONSUMER"), QStringLiteral("SERVER_CONTEXT"), QStringLiteral("FIXED_VALUE")};
    return values;
}

std::optional<int> queryLimit(const Json& value) {
    // Unsigned values are taken first because is_number_integer() is true for them too; read as
    // signed, a huge one could turn negative.
    if (value.is_number_unsigned()) {
        const auto limit = value.get<std::uint64_t>();
        // The range is tested before the cast, so the value fits an int: 5000 is returned, 5001
        // gives none.
        if (limit >= 1 && limit <= 5000) return int(limit);
    } else if (value.is_number_integer()) {
        // Takes signed values, such as a parsed -3, which fails the lower bound. A real such as
        // 50.0 enters neither branch.
        const auto limit = value.get<std::int64_t>();
        if (limit >= 1 && limit <= 5000) return int(limit);
    }
    return std::nullopt;
}

}  // namespace nuvra::reporting
