/*
 * Holds the single notice object, created on first use and then shared.
 */
#include "platform/reporting/repositories/saved_queries_changed_notice.h"

namespace nuvra::reporting {

SavedQueriesChangedNotice& SavedQueriesChangedNotice::instance() {
    static SavedQueriesChangedNotice notice;
    return notice;
}

}  // namespace nuvra::reporting
