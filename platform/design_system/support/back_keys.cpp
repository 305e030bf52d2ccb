/*
 * Recognises back input and closes the topmost marked overlay. The mark is a dynamic property, so
 * any widget can carry it without a common base class.
 */
#include "platform/design_system/support/back_keys.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace nuvra::design {

namespace {
constexpr char kClosesOnBack[] = "nuvraClosesOnBack";
}

bool isBackKey(const QKeyEvent* key) {
    if (key->key() == Qt::Key_Back || key->key() == Qt::Key_Escape) return key->modifiers() == Qt::NoModifier;
    return key->key() == Qt::Key_Left && key->modifiers() == Qt::AltModifier;
}

bool isBackButton(const QMouseEvent* mouse) { return mouse->button() == Qt::BackButton; }

void markClosesOnBack(QWidget* overlay) { overlay->setProperty(kClosesOnBack, true); }

bool dismissTopBackOverlay(QWidget* window) {
    if (window == nullptr) return false;
    // Children come in creation order: the last open one is on top.
    const QList<QWidget*> all = window->findChildren<QWidget*>();
    for (auto it = all.crbegin(); it != all.crend(); ++it) {
        QWidget* overlay = *it;
        if (!overlay->property(kClosesOnBack).toBool() || !overlay->isVisible()) continue;
        // Called by name, so the overlay needs a slot or invokable without arguments. If the call
        // fails, the result is false and no older overlay is tried.
        return QMetaObject::invokeMethod(overlay, "dismiss");
    }
    return false;
}

}  // namespace nuvra::design
