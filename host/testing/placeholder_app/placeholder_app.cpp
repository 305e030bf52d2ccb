// A stand-in application for the host's tests. It shows its arguments and,
// when NUVRA_PLACEHOLDER_REPORT names a file, writes there what it saw of
// the start-up once its window is shown.
//   NUVRA_PLACEHOLDER_FAIL=return|throw|report  fails the start that way
//   NUVRA_PLACEHOLDER_CLOSE_AFTER_MS=<n>         closes the window n ms after it showed
//   NUVRA_PLACEHOLDER_SCREENSHOT=<file.png>      saves a grab of the window
#include "host/engine/engine.h"
#include "platform/design_system/support/plain_text_label.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <stdexcept>

namespace {

using nuvra::engine::Brightness;
using nuvra::engine::Engine;

QJsonArray toJson(const QStringList& list) { return QJsonArray::fromStringList(list); }

void writeReport(QWidget* window, Engine* engine, const QStringList& arguments, bool visibleAtRunApp) {
    const QString path = qEnvironmentVariable("NUVRA_PLACEHOLDER_REPORT");
    if (path.isEmpty()) {
        return;
    }
    const QRect geometry = window->geometry();
    QJsonObject report{
        {"arguments", toJson(arguments)},
        {"events", toJson(engine->events())},
        {"registrations", toJson(engine->registrationLog())},
        {"visibleAtRunApp", visibleAtRunApp},
        {"visibleAfterFirstFrame", window->isVisible()},
        {"windowTitle", window->windowTitle()},
        {"geometry", QJsonArray{geometry.x(), geometry.y(), geometry.width(), geometry.height()}},
        {"devicePixelRatio", window->devicePixelRatioF()},
        {"platformBrightness", engine->platformBrightness() == Brightness::Dark ? "dark" : "light"},
    };
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(QJsonDocument(report).toJson());
    }
}

// Watches the top-level window for the show that follows the first frame.
class ShowWatcher : public QObject {
public:
    ShowWatcher(QWidget* window, Engine* engine, QStringList arguments, bool visibleAtRunApp)
        : QObject(window), window_(window), engine_(engine), arguments_(std::move(arguments)), visibleAtRunApp_(visibleAtRunApp) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Show && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, this, [this] { afterShow(); });
        }
        return false;
    }

private:
    void afterShow() {
        writeReport(window_, engine_, arguments_, visibleAtRunApp_);
        const QString screenshot = qEnvironmentVariable("NUVRA_PLACEHOLDER_SCREENSHOT");
        if (!screenshot.isEmpty()) {
            window_->grab().save(screenshot, "PNG");
        }
        bool ok = false;
        const int closeAfter = qEnvironmentVariableIntValue("NUVRA_PLACEHOLDER_CLOSE_AFTER_MS", &ok);
        if (ok && closeAfter >= 0) {
            QTimer::singleShot(closeAfter, window_, [window = window_] {
                if (window) {
                    window->close();
                }
            });
        }
    }

    QPointer<QWidget> window_;
    Engine* engine_;
    QStringList arguments_;
    bool visibleAtRunApp_;
    bool seen_ = false;
};

}  // namespace

extern "C" Q_DECL_EXPORT int nuvra_app_main(int argc, const char* const* argv) {
    Engine* engine = Engine::running();
    if (!engine || !qobject_cast<QApplication*>(QCoreApplication::instance())) {
        return 1;
    }
    const QByteArray failure = qgetenv("NUVRA_PLACEHOLDER_FAIL");
    if (failure == "return") {
        return 3;
    }
    if (failure == "throw") {
        throw std::runtime_error("placeholder start failed");
    }

    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.append(QString::fromUtf8(argv[i]));
    }
    auto* root = new QWidget;
    root->setObjectName(QStringLiteral("placeholder_root"));
    root->setProperty("arguments", arguments);
    auto* layout = new QVBoxLayout(root);
    auto* heading = new QLabel(QStringLiteral("Arguments received: %1").arg(arguments.size()), root);
    layout->addWidget(heading);
    for (const QString& argument : arguments) {
        auto* label = nuvra::design::plainText(new QLabel(argument.left(200), root));
        layout->addWidget(label);
    }
    layout->addStretch();

    engine->runApp(root);
    QWidget* window = root->window();
    new ShowWatcher(window, engine, arguments, window->isVisible());

    if (failure == "report") {
        QTimer::singleShot(0, engine, [engine] { engine->reportEntryFailure(QStringLiteral("placeholder reported")); });
    }
    return 0;
}
