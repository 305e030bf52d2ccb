#pragma once

#include "platform/common/json.h"

#include <QString>

namespace nuvra::attendance {

// A student's absence excuse and its decision state.
struct ExcuseRequestItem {
    QString id;
    QString sectionId;
    QString studentNumber;
    QString studentName;
    QString courseCode;
    QString courseName;
    QString excuseDate;
    QString reason;
    QString attachmentNote;
    QString status;

    static ExcuseRequestItem fromJson(const Json& json);
};

}  // namespace nuvra::attendance
