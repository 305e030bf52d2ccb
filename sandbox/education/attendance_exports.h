#pragma once

#include "platform/common/json.h"

#include <QByteArray>

// The instructor's Excel exports, laid out from the same answers the live
// roster and the course history endpoints give.
namespace nuvra::sandbox::education {

// One row per student: number, name, status, channels, recorded at.
QByteArray sessionExportBytes(const Json& roster);
// One row per student: number, name, one status column per session, then the counts and the absence rate.
QByteArray sectionExportBytes(const Json& history);

}  // namespace nuvra::sandbox::education
