#pragma once

// The catalog the attachment controls' texts come from.

#include <QString>

namespace nuvra::design::attachment_texts {

inline const QString kLaboratory = QStringLiteral("laboratory");

}  // namespace nuvra::design::attachment_texts
