#pragma once

#include <QObject>

namespace nuvra {

// Process-wide flag: the current page fills the whole window.
class ImmersiveMode final : public QObject {
    Q_OBJECT
public:
    static ImmersiveMode& instance();
    // Tests only: the next instance() starts off again.
    static void resetForTesting();

    bool isImmersive() const { return immersive_; }
    void enter();
    void exit();
    void toggle();

signals:
    void immersiveChanged(bool immersive);

private:
    ImmersiveMode() = default;
    bool immersive_ = false;
};

}  // namespace nuvra
