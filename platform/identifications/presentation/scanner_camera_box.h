#pragma once

#include "platform/design_system/design_forward.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QLabel;
class QVariantAnimation;

namespace nuvra::identifications {

class BarcodeScannerController;

// What the camera box shows besides the picture.
struct ScannerCameraBoxState {
    bool resolving = false;
    bool restarting = false;
    bool permissionDenied = false;  // the last permission answer refused the camera
};

// The scanner's black camera box: the controller's frames scaled to cover,
// the scan frame, a veil while resolving, the torch and camera buttons, and
// the loading and error views.
class ScannerCameraBox : public QWidget {
    Q_OBJECT
public:
    enum class View { loading, picture, error, requestingPermission };

    explicit ScannerCameraBox(std::function<void()> onRestart, QWidget* parent = nullptr);

    // A new controller gives a new camera view (the old one is forgotten).
    void bind(BarcodeScannerController* controller);
    void setState(ScannerCameraBoxState state);
    View view() const;
    bool showsScanFrame() const;
    // The error view's title and help keys.
    QString errorTitleKey() const;
    QString errorHelpKey() const;

    QSize sizeHint() const override { return {432, 200}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void refresh();
    void retranslate();

    QPointer<BarcodeScannerController> controller_;
    ScannerCameraBoxState state_;
    QWidget* loading_;
    QLabel* loadingText_;
    QWidget* error_;
    design::IconView* errorIcon_;
    QLabel* errorTitle_;
    QLabel* errorHelp_;
    design::NuvraButton* restart_;
    QLabel* requesting_;
    design::GlyphButton* torch_;
    design::GlyphButton* switch_;
    QVariantAnimation* spin_;
    double phase_ = 0;
};

}  // namespace nuvra::identifications
