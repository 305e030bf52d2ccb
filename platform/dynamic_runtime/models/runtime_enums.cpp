#include "platform/dynamic_runtime/models/runtime_enums.h"

namespace nuvra::dynamic_runtime {

DynamicFieldRole DynamicFieldRole::fromString(const QString& text) {
    return text.toUpper() == QLatin1String("CALCULATED") ? calculated : input;
}

QString DynamicFieldRole::wireValue() const {
    return value_ == calculated ? QStringLiteral("CALCULATED") : QStringLiteral("INPUT");
}

DynamicValueType DynamicValueType::fromString(const QString& text) {
    const QString upper = text.toUpper();
    if (upper == QLatin1String("NUMERIC") || upper == QLatin1String("NUMBER")) {
        return numeric;
    }
    if (upper == QLatin1String("BOOLEAN") || upper == QLatin1String("BOOL")) {
        return boolean;
    }
    if (upper == QLatin1String("DATE")) {
        return date;
    }
    if (upper == QLatin1String("CHOICE") || upper == QLatin1String("SELECT")) {
        return choice;
    }
    return DynamicValueType::text;
}

}  // namespace nuvra::dynamic_runtime
