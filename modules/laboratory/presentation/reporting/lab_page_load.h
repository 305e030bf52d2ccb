#pragma once

#include "modules/laboratory/presentation/reporting/lab_latest_answer.h"
#include "modules/laboratory/presentation/reporting/lab_report_error_text.h"

#include <QString>

#include <optional>
#include <utility>

namespace nuvra::lab {

// What a dashboard that loads one answer at a time shows: whether it is
// loading and the last load's failure. Only the newest load's answer is
// taken, so a slow answer for earlier ids never wins.
class LabPageLoad {
public:
    bool loading = true;
    std::optional<QString> error;

    // A new load: the page goes loading, without an error. Returns its ticket.
    quint64 begin() {
        loading = true;
        error.reset();
        return loads_.start();
    }

    // The answer of load `ticket`, taken only while it is the newest: loading
    // ends and the value replaces `shown`, or its failure becomes the error.
    // False when a later load has started.
    template <typename T>
    bool finish(quint64 ticket, LabAnswer<T> answer, std::optional<T>& shown) {
        if (!loads_.isLatest(ticket)) return false;
        loading = false;
        if (answer.value) {
            shown = std::move(answer.value);
        } else {
            error = labReportErrorText(answer.failure);
        }
        return true;
    }

private:
    LabLatestLoad loads_;
};

}  // namespace nuvra::lab
