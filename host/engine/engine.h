#pragma once

#include "host/engine/app_entry.h"
#include "host/engine/engine_export.h"
#include "host/engine/engine_view.h"
#include "host/engine/project.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QScreen;

namespace nuvra::engine {

class PluginRegistrar;

enum class Brightness { Light, Dark };

// Makes the engine's buffered output follow standard streams the host has
// just reopened (a new console on Windows).
NUVRA_ENGINE_EXPORT void resyncOutputStreams();

// Dots per inch of a monitor; 96 means 100 %.
NUVRA_ENGINE_EXPORT double monitorDpi(const QScreen* screen);

// Runs the compiled application: loads its library, calls its entry with the
// project's arguments and presents the root view the application installs.
// Everything happens on the thread of the event loop.
class NUVRA_ENGINE_EXPORT Engine : public QObject {
    Q_OBJECT

public:
    // None when the project names no application library.
    static std::unique_ptr<Engine> create(Project project);
    ~Engine() override;

    // The engine the application runs inside, or null.
    static Engine* running();

    const Project& project() const { return project_; }
    // A project path made absolute against the program's folder.
    QString resolvedPath(const QString& path) const;
    QString assetsPath() const { return resolvedPath(project_.assetsPath); }
    const std::vector<std::string>& entryArguments() const { return project_.entryArguments; }

    // A fresh registrar for one plugin, owned by the engine.
    PluginRegistrar* registrar(const QString& pluginName);

    // Runs once, when the next frame with the application's root view is ready.
    void setNextFrameCallback(std::function<void()> callback);

    void reloadSystemFonts();

    // For the application: installs (or replaces) the root view.
    void runApp(QWidget* root);
    QWidget* rootView() const { return root_; }

    Brightness platformBrightness() const { return brightness_; }
    // For the host, from the system's light or dark setting.
    void setPlatformBrightness(Brightness brightness);
    bool disableAnimations() const { return disableAnimations_; }
    // For the host, from the desktop's animations setting.
    void setDisableAnimations(bool disable);

    // For the application: its start failed after the entry returned.
    void reportEntryFailure(const QString& reason);

    // Plugins that attached themselves, in order.
    QStringList registrationLog() const { return registrations_; }
    // Start-up milestones in order ("registrar <name>", "attached <name>",
    // "view embedded", "entry started", "root view installed", "first frame").
    QStringList events() const { return events_; }

signals:
    void platformBrightnessChanged(nuvra::engine::Brightness brightness);
    void accessibilityFeaturesChanged();
    void entryFailed(const QString& reason);

private:
    friend class PluginRegistrar;
    friend class ViewController;
    friend class EngineView;

    explicit Engine(Project project);
    void noteEvent(const QString& event);
    void notePluginAttached(const QString& pluginName);
    void attachView(EngineView* view);
    // Loads the library and queues the entry call; false when either is missing.
    bool startApplication();
    void callEntry(NuvraAppEntry entry);
    void schedulePresentation();
    void presentFrame();

    Project project_;
    // The argv handed to the entry; it stays valid as long as the engine.
    std::vector<const char*> argv_;
    std::vector<std::unique_ptr<PluginRegistrar>> registrars_;
    std::function<void()> nextFrame_;
    QPointer<EngineView> view_;
    QPointer<QWidget> root_;
    Brightness brightness_ = Brightness::Light;
    bool disableAnimations_ = false;
    bool started_ = false;
    QStringList registrations_;
    QStringList events_;
};

}  // namespace nuvra::engine
