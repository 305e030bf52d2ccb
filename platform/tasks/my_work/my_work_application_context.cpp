/*
 * Checks for a resolver first, since calling an empty std::function throws, then trims its answer,
 * so callers never receive a blank code.
 */
#include "platform/tasks/my_work/my_work_application_context.h"

namespace nuvra {

MyWorkApplicationContext::Resolver MyWorkApplicationContext::resolver;

std::optional<QString> MyWorkApplicationContext::current() {
    if (!resolver) return std::nullopt;
    const std::optional<QString> code = resolver();
    if (!code) return std::nullopt;
    const QString trimmed = code->trimmed();
    if (trimmed.isEmpty()) return std::nullopt;
    return trimmed;
}

}  // namespace nuvra
