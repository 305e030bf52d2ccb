#pragma once

#include "platform/identifications/services/universal_resolve_result_dto.h"

#include <QHash>
#include <QString>

#include <functional>

class QWidget;

namespace nuvra::identifications {

// Maps a resolved token's navigation key to the opener of its screen.
// Process-wide; read and changed on the UI event loop only.
class IdentificationNavigationRegistry {
public:
    using Handler = std::function<void(QWidget* context, const UniversalResolveResultDTO& result)>;

    static IdentificationNavigationRegistry& instance();

    // A later handler for the same key replaces the earlier one.
    void registerHandler(const QString& navigationKey, Handler handler);
    // True when a handler ran for the result's navigation key.
    bool navigate(QWidget* context, const UniversalResolveResultDTO& result) const;

    // Tests only: forget every handler.
    void resetForTesting();

private:
    QHash<QString, Handler> handlers_;
};

}  // namespace nuvra::identifications
