#pragma once

// What every road through the compiled application needs: a private home, the
// stand-in back end as its own process, the client inside the UI engine, and
// the ways a person finds, types into and clicks the screens.

#include "host/engine/engine.h"
#include "host/engine/view_controller.h"
#include "platform/routing/service/platform_routing_service.h"
#include "testing/build_file.h"
#include "testing/run_task.h"
#include "testing/stand_in_process.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGraphicsObject>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrintDialog>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QSlider>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>

#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <nlohmann/json.hpp>

#include <algorithm>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>

namespace nuvra::e2e {

using namespace std::chrono_literals;
using nuvra::engine::Engine;
using nuvra::engine::Project;
using nuvra::engine::ViewController;
using nuvra::testing::waitUntil;

constexpr char kDemoEmail[] = "admin@demo.nuvra.local";

inline QCoro::Task<> noteWhenDone(QCoro::Task<> task, std::shared_ptr<bool> done) {
    co_await std::move(task);
    *done = true;
}

inline QString randomPassword() {
    QString password;
    for (int i = 0; i < 20; ++i) password += QChar(u'a' + QRandomGenerator::global()->bounded(26));
    return password + QStringLiteral("A1!");
}

class RoadFixture : public ::testing::Test {
protected:
    // `artifactsFolder`: where this road's screenshots go.
    explicit RoadFixture(const char* artifactsFolder = "main_road") : artifactsFolder_(artifactsFolder) {}

    void SetUp() override {
        ASSERT_TRUE(data.isValid());
        // A person's first start: no stored settings from earlier runs.
        savedHome = qgetenv("HOME");
        QDir().mkpath(data.filePath(QStringLiteral("home")));
        qputenv("HOME", data.filePath(QStringLiteral("home")).toUtf8());
        password = randomPassword();
        adminPassword = password;
        const QString failure =
            sandbox.start(data.filePath(QStringLiteral("sandbox.sqlite")), password, std::chrono::seconds(30), standInArguments);
        ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
        origin = sandbox.origin();
        qputenv("NUVRA_API_ORIGIN", origin.toUtf8());

        useArtifacts(artifactsFolder_);
    }

    void TearDown() override {
        controller.reset();
        qunsetenv("NUVRA_API_ORIGIN");
        qputenv("HOME", savedHome);
        sandbox.stop();
    }

    void startClient() {
        Project project;
        project.applicationLibraryPath = nuvra::testing::buildFile(NUVRA_APP_LIBRARY);
        controller = ViewController::create(1280, 800, Engine::create(project));
        ASSERT_NE(controller, nullptr);
        controller->view()->nativeWindow()->resize(1280, 800);
        controller->view()->nativeWindow()->show();
        ASSERT_TRUE(waitUntil([&] { return controller->engine()->rootView() != nullptr; }, 25s));
    }

    QWidget* root() const { return controller->engine()->rootView(); }

    // The widget named `name` once it is on screen.
    template <typename T = QWidget>
    T* waitFor(const char* name, std::chrono::milliseconds limit = 20s) {
        T* found = nullptr;
        waitUntil(
            [&] {
                for (T* candidate : root()->findChildren<T*>(QString::fromLatin1(name))) {
                    if (candidate->isVisible()) found = candidate;
                }
                return found != nullptr;
            },
            limit);
        return found;
    }

    // Dialogs and toasts may be windows of their own: looked for in every window; an empty
    // `name` takes any widget of the type.
    template <typename T = QWidget>
    static T* shownAnywhere(const char* name) {
        const auto named = [name](const QObject* object) { return *name == 0 || object->objectName() == QLatin1String(name); };
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (!top->isVisible()) continue;
            if (auto* self = qobject_cast<T*>(top); self && named(top)) return self;
            for (T* candidate : top->findChildren<T*>()) {
                if (candidate->isVisible() && named(candidate)) return candidate;
            }
        }
        return nullptr;
    }

    template <typename T = QWidget>
    T* waitAnywhere(const char* name, std::chrono::milliseconds limit = 10s) {
        T* found = nullptr;
        waitUntil([&] { return (found = shownAnywhere<T>(name)) != nullptr; }, limit);
        return found;
    }

    // The shown widget of `T` named `name` whose text is `text`, once there is one.
    template <typename T = QLabel>
    T* shownWithText(const char* name, const QString& text, std::chrono::milliseconds limit = 15s) {
        T* found = nullptr;
        waitUntil(
            [&] {
                found = nullptr;
                for (T* widget : root()->findChildren<T*>(QString::fromLatin1(name)))
                    if (widget->isVisible() && widget->text() == text) found = widget;
                return found != nullptr;
            },
            limit);
        return found;
    }

    // The line edit of the field `field` in `dialog`.
    static QLineEdit* editorOf(QWidget* dialog, const char* field) {
        auto* holder = dialog->findChild<QWidget*>(QString::fromLatin1(field));
        return holder ? holder->findChild<QLineEdit*>() : nullptr;
    }

    // The first visible widget whose name starts with `prefix`.
    template <typename T = QWidget>
    T* waitForPrefix(const char* prefix, std::chrono::milliseconds limit = 20s) {
        T* found = nullptr;
        waitUntil(
            [&] {
                for (T* candidate : root()->findChildren<T*>()) {
                    if (candidate->isVisible() && candidate->objectName().startsWith(QLatin1String(prefix))) {
                        found = candidate;
                        return true;
                    }
                }
                return false;
            },
            limit);
        return found;
    }

    // Opens the user menu that `menuName` opens, as a person clicking it would; the menu once it
    // shows, else null.
    QMenu* openUserMenu(const char* menuName = "homeUserMenu") {
        auto* avatar = waitFor<QAbstractButton>(menuName, 10s);
        if (avatar == nullptr) return nullptr;
        avatar->click();
        QMenu* shown = nullptr;
        waitUntil(
            [&] {
                for (QMenu* candidate : root()->window()->findChildren<QMenu*>()) {
                    if (!candidate->isVisible()) continue;
                    for (QAction* entry : candidate->actions()) {
                        if (entry->objectName().startsWith(QLatin1String("nuvra_user_menu_"))) shown = candidate;
                    }
                }
                return shown != nullptr;
            },
            5s);
        return shown;
    }

    // Opens the user menu and picks its entry `value` ("theme", "language",
    // "logout"), as a person clicking them would.
    bool chooseFromUserMenu(const QString& value, const char* menuName = "homeUserMenu") {
        QMenu* menu = openUserMenu(menuName);
        if (menu == nullptr) return false;
        QAction* action = nullptr;
        waitUntil(
            [&] {
                for (QAction* entry : menu->actions()) {
                    if (entry->objectName() == QStringLiteral("nuvra_user_menu_") + value) action = entry;
                }
                return action != nullptr;
            },
            5s);
        if (action == nullptr) return false;
        action->trigger();
        menu->hide();
        return true;
    }

    // Picks a language in the language dialog of the user menu that `menuName` opens.
    bool chooseLanguage(const char* code, const char* menuName = "homeUserMenu") {
        if (!chooseFromUserMenu(QStringLiteral("language"), menuName)) return false;
        QWidget* row = nullptr;
        waitUntil(
            [&] {
                for (QWidget* candidate :
                     root()->window()->findChildren<QWidget*>(QStringLiteral("nuvra_language_") + QString::fromLatin1(code))) {
                    if (candidate->isVisible()) row = candidate;
                }
                return row != nullptr;
            },
            5s);
        if (row == nullptr) return false;
        screenshot("04a_language_dialog");
        QTest::mouseClick(row, Qt::LeftButton);
        return true;
    }

    // Signs `email` in, reaches home and switches the program to `language` ("en", "ar", ...).
    void reachHomeAs(const QString& email, const char* language) {
        signInAs(email);
        if (::testing::Test::HasFatalFailure()) return;
        ASSERT_TRUE(reachHome());
        ASSERT_TRUE(chooseLanguage(language));
        const bool rightToLeft = qstrcmp(language, "ar") == 0 || qstrcmp(language, "ku") == 0;
        const Qt::LayoutDirection direction = rightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
        ASSERT_TRUE(waitUntil([&] { return QGuiApplication::layoutDirection() == direction; }, 10s)) << language;
    }

    void reachHomeInEnglishAs(const QString& email) { reachHomeAs(email, "en"); }

    // Presses home's tile of the application `appId` and waits for its shell `shellName`.
    void openFromHome(const char* appId, const char* shellName) {
        auto* tile = waitFor<QAbstractButton>((QByteArray("btnOpenApp:") + appId).constData());
        ASSERT_NE(tile, nullptr) << appId;
        tile->click();
        ASSERT_NE(waitFor(shellName), nullptr) << shellName;
    }

    // Opens the demo laboratory from its home tile, then the sidebar's page `route` when given.
    void openLaboratory(const QString& route = {}) {
        openFromHome("6f1c2a10-0000-4000-8000-000000002001", "LaboratoryShell");
        if (::testing::Test::HasFatalFailure() || route.isEmpty()) return;
        auto* entry = waitFor<QAbstractButton>(("labNavItem:" + route).toUtf8().constData());
        ASSERT_NE(entry, nullptr);
        entry->click();
        ASSERT_TRUE(laboratoryShows(route));
    }

    // Starts the client, signs `email` in in English and opens the demo laboratory
    // (at the sidebar's page `route` when given).
    void openLaboratoryInEnglishAs(const QString& email, const QString& route = {}) {
        startClient();
        reachHomeInEnglishAs(email);
        if (::testing::Test::HasFatalFailure()) return;
        openLaboratory(route);
    }

    // Signs `email` in in English and opens the demo education department from its
    // home tile, as far as its command center.
    void openDepartmentAs(const QString& email) {
        reachHomeInEnglishAs(email);
        if (::testing::Test::HasFatalFailure()) return;
        openFromHome("6f1c2a10-0000-4000-8000-000000002003", "department_shell");
        if (::testing::Test::HasFatalFailure()) return;
        ASSERT_NE(waitFor("dept_command_center", 20s), nullptr);
    }

    // Starts the client and opens the demo education department as its head.
    void openDepartmentAsHead() {
        startClient();
        openDepartmentAs(QStringLiteral("department.head@demo.nuvra.local"));
    }

    // An autocomplete's suggestions float over the window, outside the page: one list shows
    // suggestions (exactly `rows` of them when given).
    bool suggestionsShown(int rows = 0, std::chrono::milliseconds limit = 10s) {
        return waitUntil(
            [&] {
                for (auto* list : root()->window()->findChildren<QAbstractItemView*>(QStringLiteral("autocomplete_list"))) {
                    const int shown = list->isVisible() && list->model() ? list->model()->rowCount() : 0;
                    if (rows > 0 ? shown == rows : shown > 0) return true;
                }
                return false;
            },
            limit);
    }

    // Types `text` into the autocomplete field shown as `fieldName` and takes its first suggestion
    // (of exactly `rows` suggestions, when given); `what` names the suggestion in a failure.
    void takeFirstSuggestion(const char* fieldName, const QString& text, const char* what, int rows = 0) {
        QWidget* field = waitFor(fieldName);
        ASSERT_NE(field, nullptr) << fieldName;
        auto* edit = field->findChild<QLineEdit*>(QStringLiteral("nuvra_autocomplete_text_field"));
        type(edit, text);
        if (::testing::Test::HasFatalFailure()) return;
        ASSERT_TRUE(suggestionsShown(rows)) << what;
        QTest::keyClick(edit, Qt::Key_Down);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    // Presses the add button of the attachment picker inside `holder` and answers its file
    // dialog with `path`.
    static void attachThroughPicker(QWidget* holder, const QString& path) {
        ASSERT_NE(holder, nullptr);
        auto* add = holder->findChild<QAbstractButton*>(QStringLiteral("attachment_picker_add"));
        ASSERT_NE(add, nullptr);
        add->click();
        answerFileDialog(path);
    }

    // Screenshots go under this folder of the artifacts.
    void useArtifacts(const char* folder) {
        artifacts = QDir(qEnvironmentVariable("NUVRA_ARTIFACTS_DIR", QDir::tempPath())).filePath(QString::fromLatin1(folder));
        QDir().mkpath(artifacts);
    }

    void sendBack() { QTest::keyClick(root()->window(), Qt::Key_Left, Qt::AltModifier); }

    // A shell's content area `contentName` comes to hold a page that `isThePage` accepts.
    bool contentShows(const char* contentName, const std::function<bool(const QWidget&)>& isThePage) {
        return waitUntil(
            [&] {
                QWidget* content = waitFor(contentName, 100ms);
                if (content == nullptr) return false;
                for (QWidget* child : content->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                    if (isThePage(*child)) return true;
                }
                return false;
            },
            10s);
    }

    // The laboratory shell shows the page of this id.
    bool laboratoryShows(const QString& pageId) {
        return contentShows("labShellContent", [&](const QWidget& page) {
            return page.isVisible() && page.property("labPageKey").toString().startsWith(QStringLiteral("page:") + pageId + u':');
        });
    }

    // Opens enterprise administration from home and waits for its ready frame.
    QPointer<QWidget> openEnterpriseFrame() {
        QPointer<QAbstractButton> open = waitFor<QAbstractButton>("btnOpenApp:6f1c2a10-0000-4000-8000-000000002002");
        if (open.isNull()) return nullptr;
        open->click();
        QPointer<QWidget> frame = waitFor("EnterpriseAdminShell");
        waitUntil(
            [&] {
                return frame &&
                       frame->property("contextStatus").toString() == QLatin1String("EnterpriseShellContextStatus.ready");
            },
            20s);
        return frame;
    }

    // A new client signed in as this account, in the ready enterprise frame.
    QPointer<QWidget> openEnterpriseFrameAs(const QString& email) {
        startClient();
        if (HasFatalFailure()) return nullptr;
        signInAs(email);
        if (HasFatalFailure() || !reachHome()) return nullptr;
        return openEnterpriseFrame();
    }

    // The same as the demo administrator.
    QPointer<QWidget> openEnterpriseFrameAsAdministrator() { return openEnterpriseFrameAs(QString::fromLatin1(kDemoEmail)); }

    // The frame's content shows the page of this id.
    bool frameShows(const QString& pageId) {
        return contentShows("enterpriseShellContent", [&](const QWidget& page) {
            return page.property("enterprisePageKey").toString().startsWith(pageId + u'_');
        });
    }

    // Leaves the enterprise frame through its sidebar's home entry and waits for home.
    void leaveFrameForHome(const QPointer<QWidget>& frame) {
        auto* homeEntry = waitFor("enterpriseSidebarHome");
        ASSERT_NE(homeEntry, nullptr);
        QTest::mouseClick(homeEntry, Qt::LeftButton, {}, homeEntry->rect().center());
        ASSERT_TRUE(waitUntil([&] { return frame.isNull() || !frame->isVisible(); }, 10s));
        ASSERT_NE(waitFor("NuvraHomeLauncherScreen"), nullptr);
    }

    // Opens a sidebar entry of the frame and waits until its page shows: a collapsed rail lists
    // every entry, the full sidebar opens the entry's group first.
    void openFrameEntry(const QString& groupId, const QString& pageId) {
        const QByteArray entryName = "enterpriseNav:" + pageId.toLatin1();
        auto* entry = waitFor<QAbstractButton>(entryName.constData(), 2s);
        if (entry == nullptr) {
            auto* group = waitFor<QAbstractButton>(("enterpriseNavGroup:" + groupId.toLatin1()).constData());
            ASSERT_NE(group, nullptr) << groupId.toStdString();
            group->click();
            entry = waitFor<QAbstractButton>(entryName.constData());
        }
        ASSERT_NE(entry, nullptr) << pageId.toStdString();
        entry->click();
        ASSERT_TRUE(frameShows(pageId)) << pageId.toStdString();
    }

    // Clicks the button `button` and waits for the dialog `dialogName` it opens; null when
    // either is missing.
    QDialog* openDialogFrom(const char* button, const char* dialogName) {
        auto* opener = waitFor<QAbstractButton>(button);
        if (opener == nullptr) {
            ADD_FAILURE() << "no button " << button;
            return nullptr;
        }
        opener->click();
        return waitAnywhere<QDialog>(dialogName);
    }

    // Clicks the dialog's button `button` and waits for the dialog to close.
    static void closeThrough(QDialog* dialog, const char* button) {
        auto* press = dialog->findChild<QAbstractButton*>(QString::fromLatin1(button));
        ASSERT_NE(press, nullptr) << button;
        QPointer<QDialog> open(dialog);
        press->click();
        ASSERT_TRUE(waitUntil([&] { return open.isNull() || !open->isVisible(); }, 15s)) << button;
    }

    // The file dialog the window shows, answered with `path`.
    static void answerFileDialog(const QString& path) {
        QFileDialog* dialog = nullptr;
        ASSERT_TRUE(waitUntil(
            [&] {
                // A dialog without a parent window is a top-level window of its own.
                for (QWidget* window : QApplication::topLevelWidgets()) {
                    if (auto* own = qobject_cast<QFileDialog*>(window); own && own->isVisible()) dialog = own;
                    for (auto* candidate : window->findChildren<QFileDialog*>())
                        if (candidate->isVisible()) dialog = candidate;
                }
                return dialog != nullptr;
            },
            10s))
            << "a file dialog opens";
        dialog->selectFile(path);
        // Accepting is the dialog's own slot; it is protected, so it is invoked.
        QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);
    }

    // Types the account and password into the sign-in screen and signs in.
    void signInAs(const QString& email) {
        type(waitFor("auth_login_email"), email);
        type(waitFor("auth_login_password"), email == QLatin1String(kDemoEmail) ? adminPassword : password);
        auto* login = waitFor<QAbstractButton>("auth_login_button");
        ASSERT_NE(login, nullptr);
        login->click();
    }

    // Clicks the middle of `widget` as a person would, on whatever child lies there.
    static void clickMiddleOf(QWidget* widget) {
        ASSERT_NE(widget, nullptr);
        const QPoint middle = widget->rect().center();
        QWidget* target = widget->childAt(middle);
        if (target == nullptr) target = widget;
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(widget, middle));
    }

    // After a sign-in: home, through the facility switcher when it asks (it does not once a
    // facility was chosen on this device).
    bool reachHome() {
        return waitUntil(
            [&] {
                if (auto* choose = waitForPrefix<QAbstractButton>("facilitySelect:", 50ms)) choose->click();
                return waitFor("homeOrgTitle", 50ms) != nullptr;
            },
            20s);
    }

    // Picks the entry of a dropdown whose text contains one of `texts`, else its first entry.
    // Dropdowns often hold a prompt entry before their options load, so a wanted entry is
    // waited for rather than taken as missing.
    void chooseInDropdown(const char* name, const QStringList& texts = {}) {
        QWidget* dropdown = waitFor(name);
        ASSERT_NE(dropdown, nullptr) << name;
        auto* combo = dropdown->findChild<QComboBox*>();
        ASSERT_NE(combo, nullptr) << name;
        ASSERT_TRUE(waitUntil([&] { return combo->count() > 0; }, 10s)) << name;
        const auto wantedIndex = [&] {
            int found = -1;
            for (int i = 0; i < combo->count(); ++i) {
                for (const QString& text : texts) {
                    if (combo->itemText(i).contains(text)) found = i;
                }
            }
            return found;
        };
        if (!texts.isEmpty()) waitUntil([&] { return wantedIndex() >= 0; }, 30s);
        const int index = std::max(wantedIndex(), 0);
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }

    // Types as a person would, so the field's own handlers run.
    static void type(QWidget* field, const QString& text) {
        ASSERT_NE(field, nullptr);
        auto* edit = qobject_cast<QLineEdit*>(field);
        if (edit == nullptr) edit = field->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        // The sign-in form may offer the address signed in with last.
        edit->clear();
        QTest::keyClicks(edit, text);
    }

    // The label among `within`'s children that reads `text`.
    static QLabel* labelReading(QWidget* within, const QString& text) {
        if (within == nullptr) return nullptr;
        for (QLabel* label : within->findChildren<QLabel*>()) {
            if (label->isVisible() && label->text() == text) return label;
        }
        return nullptr;
    }

    // Shows the tab of `tabs` that holds `widget`.
    static void showTabOf(QTabWidget* tabs, QWidget* widget) {
        ASSERT_NE(tabs, nullptr);
        ASSERT_NE(widget, nullptr);
        for (int i = 0; i < tabs->count(); ++i) {
            if (tabs->widget(i)->isAncestorOf(widget)) tabs->setCurrentIndex(i);
        }
        ASSERT_TRUE(waitUntil([&] { return widget->isVisible(); }, 5s));
    }

    // A dialog is a window of its own: grabbed by itself.
    void screenshotOf(QWidget* widget, const char* step) {
        ASSERT_NE(widget, nullptr);
        QTest::qWait(300);
        const QString path = QDir(artifacts).filePath(QString::fromLatin1(step) + QStringLiteral(".png"));
        EXPECT_TRUE(widget->window()->grab().save(path)) << path.toStdString();
    }

    void screenshot(const char* step) {
        QTest::qWait(300);  // let the screen settle (layouts, images, theme)
        const QString path = QDir(artifacts).filePath(QString::fromLatin1(step) + QStringLiteral(".png"));
        EXPECT_TRUE(controller->view()->nativeWindow()->grab().save(path)) << path.toStdString();
    }

    // The system's print dialog, set to write a PDF file at `path`, as a person picks it;
    // `step` names its screenshot.
    void printToPdf(const QString& path, const char* step) {
        QPrintDialog* dialog = nullptr;
        ASSERT_TRUE(waitUntil(
            [&] {
                for (QWidget* window : QApplication::topLevelWidgets())
                    if (auto* candidate = qobject_cast<QPrintDialog*>(window); candidate && candidate->isVisible())
                        dialog = candidate;
                return dialog != nullptr;
            },
            10s))
            << "the print dialog opens";
        auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
        ASSERT_NE(printers, nullptr);
        int pdf = -1;
        for (int i = 0; i < printers->count(); ++i)
            if (printers->itemText(i).contains(QLatin1String("PDF"))) pdf = i;
        ASSERT_GE(pdf, 0) << "a PDF entry among the printers";
        printers->setCurrentIndex(pdf);
        emit printers->activated(pdf);
        auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
        ASSERT_NE(file, nullptr);
        ASSERT_TRUE(waitUntil([&] { return file->isEnabled(); }, 5s));
        file->selectAll();
        file->setFocus();
        QTest::keyClicks(file, path);
        screenshotOf(dialog, step);
        dialog->accept();
    }

    // A call of a second signed-in session of `secondEmail` (the demo administrator unless
    // a road names another account), as another window would make it; the answer's status
    // and JSON.
    std::pair<int, nlohmann::ordered_json> secondSession(const QByteArray& method, const QString& path,
                                                         const nlohmann::ordered_json& body, const QString& organization) {
        if (secondToken.isEmpty()) secondToken = sandbox.signIn(secondEmail, password);
        QNetworkRequest request(QUrl(origin + path));
        request.setRawHeader("Authorization", "Bearer " + secondToken.toUtf8());
        request.setRawHeader("X-Organization-Id", organization.toUtf8());
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/json"));
        const QByteArray payload = body.is_null() ? QByteArray() : QByteArray::fromStdString(body.dump());
        std::unique_ptr<QNetworkReply> reply(secondNetwork.sendCustomRequest(request, method, payload));
        waitUntil([&] { return reply->isFinished(); }, 15s);
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QByteArray answer = reply->readAll();
        return {status, nlohmann::ordered_json::parse(answer.toStdString(), nullptr, false)};
    }

    static int pdfPages(const QString& path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return -1;
        return int(QString::fromLatin1(file.readAll()).count(QRegularExpression(QStringLiteral("/Type\\s*/Page\\b"))));
    }

    QTemporaryDir data;
    QByteArray savedHome;
    nuvra::testing::StandInProcess sandbox{nuvra::testing::buildFile(NUVRA_SANDBOX_SERVER)};
    QStringList standInArguments;  // set before SetUp for a stand-in setting of the road's own
    QString origin;
    QString password;
    QString adminPassword;  // the demo administrator's, once changed on the profile
    QString artifacts;
    std::unique_ptr<ViewController> controller;
    QNetworkAccessManager secondNetwork;
    QString secondEmail = QString::fromLatin1(kDemoEmail);
    QString secondToken;

private:
    const char* artifactsFolder_;
};

}  // namespace nuvra::e2e
