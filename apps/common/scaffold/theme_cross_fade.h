#pragma once

#include <QObject>
#include <QPointer>
#include <QVariantAnimation>

class QWidget;

namespace nuvra {

class CrossFadeOverlay;

// Shows a change of look as a cross-fade over the host widget: a picture of
// the host as it looked before is laid over it and fades out while the new
// look takes its place underneath.
class ThemeCrossFade final : public QObject {
    Q_OBJECT
public:
    explicit ThemeCrossFade(QWidget* host);

    // Call before the new look is applied. Without animation a fade under
    // way ends and the change shows at once; a change during a fade starts
    // from what is on screen.
    void beginChange(bool animated);

    bool isRunning() const;
    // The picture of the old look while a fade runs, else null.
    QWidget* overlay() const;
    QVariantAnimation& animation() { return animation_; }

signals:
    void finished();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void end();

    QWidget* host_;
    QPointer<CrossFadeOverlay> overlay_;
    QVariantAnimation animation_;
};

}  // namespace nuvra
