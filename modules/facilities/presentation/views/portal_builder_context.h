#pragma once

#include "platform/common/json.h"

#include <QDate>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

namespace nuvra {
class Clock;
class FileDialogService;
}  // namespace nuvra

namespace nuvra::facilities {

class PortalStudioState;

// What the page builder's editors share: the studio state, the seams for
// files and time, and the studio's toasts. Editors keep block keys, never
// references into the block list, and resolve them at each write.
struct PortalBuilderContext {
    PortalStudioState& state;
    std::shared_ptr<FileDialogService> fileDialogs;
    Clock* clock = nullptr;
    std::function<void(const QString& message, bool isError)> notify;
    // Answers that arrive after it is gone change nothing.
    QPointer<QWidget> owner;

    QDate today() const;
    qint64 nowMs() const;
    // The block of a card key: its id, or "#" and its position for a block
    // without one; null when it is gone.
    Json* block(const QString& key) const;
    QString editingLocale() const;
    void redraw() const;
};

QString portalBlockKey(const Json& block, std::size_t position);

}  // namespace nuvra::facilities
