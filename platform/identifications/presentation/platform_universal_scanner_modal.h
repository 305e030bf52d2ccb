#pragma once

#include "platform/design_system/design_forward.h"
#include "platform/identifications/presentation/barcode_frame_source.h"
#include "platform/identifications/services/platform_identification_facade.h"
#include "platform/identifications/services/universal_resolve_result_dto.h"

#include <QCoro/QCoroTask>

#include <QDialog>
#include <QPointer>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QLabel;

namespace nuvra::identifications {

class BarcodeScannerController;
class ScannerCameraBox;

enum class CameraPermissionResult { granted, denied, insecureContext, unknown };

// Desktop Qt has no camera permission prompt: the answer is always granted.
QCoro::Task<CameraPermissionResult> requestCameraPermissionImpl();

struct UniversalScannerOptions {
    QSet<QString> allowedEntityTypes{};  // empty: every result
    bool autoNavigate = true;
    std::function<void(const UniversalResolveResultDTO&)> onResult{};
};

// Seams of the scanner; the defaults are the real ones.
struct UniversalScannerServices {
    std::function<std::unique_ptr<BarcodeFrameSource>(CameraFacing)> makeSource{};  // none: the configured source
    std::function<QCoro::Task<CameraPermissionResult>()> requestPermission{};       // none: requestCameraPermissionImpl
    std::optional<PlatformApiClient> client{};                                      // none: a new default client
};

// The one dialog through which a record or document is identified by its
// code, from the camera or typed.
class PlatformUniversalScannerModal : public QDialog {
    Q_OBJECT
public:
    // The result that closed the dialog, or none.
    static QCoro::Task<std::optional<UniversalResolveResultDTO>> show(QWidget* context, UniversalScannerOptions options = {},
                                                                      UniversalScannerServices services = {});

    PlatformUniversalScannerModal(UniversalScannerOptions options, UniversalScannerServices services, QWidget* parent);
    ~PlatformUniversalScannerModal() override;

    bool isResolving() const { return resolving_; }
    bool isClosing() const { return closing_; }
    bool isRestarting() const { return restarting_; }
    const std::optional<QString>& errorText() const { return errorKey_; }
    int restartCount() const { return restartCount_; }
    CameraPermissionResult permission() const { return permission_; }
    BarcodeScannerController* controller() const { return controller_.get(); }
    ScannerCameraBox* cameraBox() const { return cameraBox_; }
    const std::optional<UniversalResolveResultDTO>& result() const { return result_; }

    // The resolve step for a text; completes when it has ended.
    QCoro::Task<> resolveText(QString text);
    // The close step; only the first call acts.
    QCoro::Task<> closeWith(std::optional<UniversalResolveResultDTO> result);
    // The camera error view's button.
    QCoro::Task<> restart();

    // Escape, the window's close button: the close step without a result.
    void reject() override;

    QSize sizeHint() const override;

signals:
    void closeStepFinished();

protected:
    void changeEvent(QEvent* event) override;

private:
    void startCamera();
    void makeController();
    void setErrorKey(std::optional<QString> key);
    void render();
    void retranslate();
    void restyle();
    void actOnResult(QPointer<QWidget> screen, UniversalResolveResultDTO result);

    UniversalScannerOptions options_;
    UniversalScannerServices services_;
    PlatformIdentificationFacade facade_;
    std::unique_ptr<BarcodeScannerController> controller_;
    CameraFacing facing_ = CameraFacing::back;
    bool resolving_ = false;
    bool restarting_ = false;
    bool closing_ = false;
    std::optional<QString> errorKey_;
    CameraPermissionResult permission_ = CameraPermissionResult::unknown;
    int restartCount_ = 0;
    std::optional<UniversalResolveResultDTO> result_;

    design::IconView* icon_;
    QLabel* title_;
    design::NuvraButton* close_;
    ScannerCameraBox* cameraBox_;
    QLabel* instruction_;
    QLabel* error_;
    design::NuvraTextField* manual_;
    QWidget* page_;
    design::NuvraButton* cancel_;
    design::NuvraButton* submit_;
};

}  // namespace nuvra::identifications
