/*
 * Builds the query editor's starting state from a saved query's detail in one pass. Members the
 * context has no field for are still read, so that a wrong kind in them is rejected before the
 * editor opens. Missing members leave defaults, such as revision 1.
 */
#include "platform/reporting/models/query_editor_launch_context.h"

#include "platform/reporting/models/reporting_type_error.h"
#include "platform/reporting/models/tolerant_record_reading.h"

#include <cmath>

namespace nuvra::reporting {

using namespace tolerant;

QString queryEditorModeText(QueryEditorMode) { return QStringLiteral("QueryEditorMode.simple"); }

QueryEditorLaunchContext QueryEditorLaunchContext::fromQueryAsset(const Json& detail) {
    QueryEditorLaunchContext context;
    // A numeric id is taken as text, so 7 gives "7"; a null id falls back to the uuid.
    context.id = optionalText(detail, "id").value_or(text(detail, "uuid"));
    context.code = text(detail, "code");
    context.name = labelMap(detail, "name");
    // Read only for its check: a description that is plain text throws although nothing is stored.
    labelMap(detail, "description");
    context.applicationCode = text(detail, "applicationCode");
    context.semanticModelCode = text(detail, "semanticModelCode");
    context.queryBinding = object(detail, "queryBinding");
    list(detail, "parameters");
    if (const Json* revision = findMember(detail, "revision")) {
        if (!revision->is_number()) throw ReportingTypeError(QStringLiteral("revision must be a number"));
        // A fraction is dropped; a number beyond the integer range has no revision to keep.
        const double whole = std::trunc(revision->get<double>());
        // Numbers stored as integers avoid the double, which cannot hold every qint64 beyond 2^53
        // exactly.
        const std::optional<qint64> integer = revision->is_number_float() ? std::nullopt : readInt(detail, "revision");
        // The bounds lie just inside the qint64 range, which keeps the cast below defined. The
        // negated form also refuses NaN, which fails both comparisons.
        if (!integer && !(whole >= -9.2e18 && whole <= 9.2e18))
            throw ReportingTypeError(QStringLiteral("revision is out of range"));
        context.revision = integer.value_or(qint64(whole));
    }
    return context;
}

}  // namespace nuvra::reporting
