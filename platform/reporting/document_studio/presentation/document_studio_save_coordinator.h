#pragma once

#include "platform/common/clock.h"
#include "platform/reporting/document_studio/presentation/document_studio_workspace_controller.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <QCoro/QCoroTask>

#include <chrono>
#include <functional>
#include <optional>
#include <utility>

namespace nuvra::reporting {

enum class StudioToast { success, info, error };

// The studio's save-like actions: manual save, save a copy, autosave,
// read-only toggle and restore. Every failure ends in one toast of a text key.
class DocumentStudioSaveCoordinator final : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kAutosaveInterval{60'000};

    using Action = std::function<QCoro::Task<>()>;
    using ShowMessage = std::function<void(const QString& key, StudioToast toast)>;
    // The save dialog for a title key: the entered name and description, or none when cancelled.
    using AskSaveDetails = std::function<QCoro::Task<std::optional<std::pair<QString, QString>>>(QString titleKey)>;

    DocumentStudioSaveCoordinator(documents::DocumentStudioController& studioController,
                                  DocumentDataBindingController& bindingController, DocumentStudioWorkspaceController& workspace,
                                  AskSaveDetails askSaveDetails, ShowMessage showMessage, Clock& clock = SystemClock::instance(),
                                  QObject* parent = nullptr);
    ~DocumentStudioSaveCoordinator() override;

    void startAutosave();
    void cancelAutosave();
    QCoro::Task<> autosave();
    // Dropped without a message while the workspace is busy or a save runs.
    QCoro::Task<> runStudioAction(Action action, QString failureKey, bool markBusy = true);
    QCoro::Task<> saveCanonicalSnapshot();
    QCoro::Task<> saveCopy();
    QCoro::Task<> toggleReadOnly();
    QCoro::Task<> restoreLastSnapshot();

    bool isAutosaveSuspended() const { return autosaveSuspended_; }
    bool isSaveInFlight() const { return saveInFlight_; }

private:
    QCoro::Task<> saveThroughDialog(bool asCopy);
    // A manual save lost to someone else's: the user names a copy for their
    // edits, then the server's copy is reloaded.
    QCoro::Task<> keepEditsAndReload();
    void scheduleTick();
    QString newCode() const;

    QPointer<documents::DocumentStudioController> studio_;
    QPointer<DocumentDataBindingController> binding_;
    QPointer<DocumentStudioWorkspaceController> workspace_;
    AskSaveDetails askSaveDetails_;
    ShowMessage showMessage_;
    Clock& clock_;
    std::optional<Clock::CallId> timer_;
    bool autosaveInProgress_ = false;
    bool autosaveSuspended_ = false;
    // Set before the dialog and the capture, so a second Ctrl+S or a tick
    // meanwhile does nothing.
    bool saveInFlight_ = false;
};

}  // namespace nuvra::reporting
