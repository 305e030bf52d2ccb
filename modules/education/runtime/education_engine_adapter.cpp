/*
 * Gives the engine registry the code that identifies the education engine.
 */
#include "modules/education/runtime/education_engine_adapter.h"

namespace nuvra::attendance {

QString EducationEngineAdapter::engineCode() const { return QString::fromUtf16(kEngineCode); }

}  // namespace nuvra::attendance
