#pragma once

#include <QObject>

namespace nuvra {

// Whether a drawer or sheet of a module shell covers the window, so the
// document canvas can stop taking pointer input underneath.
class DocumentStudioBridge final : public QObject {
    Q_OBJECT
public:
    static DocumentStudioBridge& instance();
    static void setGlobalOverlayActive(bool active);
    static bool globalOverlayActive();

signals:
    void globalOverlayActiveChanged(bool active);

private:
    bool active_ = false;
};

}  // namespace nuvra
