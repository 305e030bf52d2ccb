/*
 * Keeps one application code for the whole process; it reads as empty until recorded, and a later
 * record replaces it.
 */
#include "apps/common/startup/application_identity.h"

namespace nuvra {

namespace {
QString& recorded() {
    static QString code;
    return code;
}
}  // namespace

QString ApplicationIdentity::code() { return recorded(); }

void ApplicationIdentity::recordCode(const QString& code) { recorded() = code; }

}  // namespace nuvra
