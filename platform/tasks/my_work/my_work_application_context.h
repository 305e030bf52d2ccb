#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace nuvra {

// Which application the inbox and the notification center run in: the
// scaffold installs the resolver when it starts; calls read it when made.
class MyWorkApplicationContext {
public:
    using Resolver = std::function<std::optional<QString>()>;

    static Resolver resolver;

    // The resolver's code trimmed; nothing without a resolver, or when it
    // gives nothing or only blanks.
    static std::optional<QString> current();
};

}  // namespace nuvra
