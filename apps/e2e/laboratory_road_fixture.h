#pragma once

// What the laboratory roads share: the laboratory opened as a person signs
// in, the requests hub searched and a row opened, the detail's actions and
// the questions and file dialogs answered.

#include "apps/e2e/road_fixture.h"
#include "platform/common/external_opener.h"
#include "platform/external/platform_file_environment.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QScrollArea>
#include <QTabBar>

#include <vector>

namespace nuvra::e2e {

// Stands in for the system's default program: keeps the files it is handed.
class KeepingOpener final : public nuvra::ExternalOpener {
public:
    bool openUrl(const QUrl&) override { return false; }
    bool openFile(const QString& path) override {
        openedFiles.push_back(path);
        return true;
    }
    std::vector<QString> openedFiles;
};

// Where the files the program opens go: to the system's viewer, or kept (see keepOpenedFiles).
enum class OpenedFiles { toTheViewer, kept };

class LaboratoryRoad : public RoadFixture {
protected:
    explicit LaboratoryRoad(OpenedFiles openedFiles = OpenedFiles::toTheViewer, const char* artifactsFolder = "laboratory/e2e")
        : RoadFixture(artifactsFolder), openedFiles_(openedFiles) {}

    void SetUp() override {
        RoadFixture::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(output.isValid());
        if (openedFiles_ == OpenedFiles::kept) keepOpenedFiles();
    }

    void TearDown() override {
        RoadFixture::TearDown();
        if (opener) nuvra::PlatformFileEnvironment::resetForTesting();
    }

    // Files the program opens (a report's PDF) are kept in a private folder and handed to
    // `opener` instead of the system's default program.
    void keepOpenedFiles() {
        privateFolder = data.filePath(QStringLiteral("private"));
        QDir().mkpath(privateFolder);
        opener = std::make_shared<KeepingOpener>();
        nuvra::PlatformFileEnvironment environment = nuvra::PlatformFileEnvironment::desktop();
        environment.opener = opener;
        environment.privateFolder = [folder = privateFolder] { return folder; };
        nuvra::PlatformFileEnvironment::setCurrent(environment);
    }

    // The bytes of the newest file the program handed to the system's viewer.
    QByteArray newestOpenedFile() const {
        if (opener->openedFiles.empty()) return {};
        QFile file(opener->openedFiles.back());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Starts the client, signs `email` in and opens the demo laboratory at the sidebar's page
    // `route`, in the language the program starts in.
    void startInTheLaboratoryAs(const QString& email, const QString& route) {
        startClient();
        signInAs(email);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(reachHome());
        openLaboratory(route);
    }

    void openLaboratoryAs(const char* email) {
        signInAs(QString::fromLatin1(email));
        if (HasFatalFailure()) return;
        ASSERT_TRUE(waitUntil(
            [&] {
                if (waitFor("LaboratoryShell", 50ms) != nullptr) return true;
                if (auto* choose = waitForPrefix<QAbstractButton>("facilitySelect:", 50ms)) choose->click();
                if (auto* open = waitFor<QAbstractButton>("btnOpenApp:6f1c2a10-0000-4000-8000-000000002001", 50ms)) open->click();
                return false;
            },
            30s))
            << email << " reaches the laboratory";
    }

    // A screenshot once the page's fade has ended.
    void settledScreenshot(const char* step) {
        QTest::qWait(400);
        screenshot(step);
    }

    // The rows the worklist's table shows.
    int worklistRows() {
        QWidget* table = waitFor("lab.execution.table", 100ms);
        if (table == nullptr) return 0;
        for (QTableView* view : table->findChildren<QTableView*>())
            if (view->isVisible() && view->model()) return view->model()->rowCount();
        return 0;
    }

    // The laboratory's navigation entry `pageId`, clicked, and its page shown.
    void openLaboratoryEntry(const char* pageId) {
        auto* entry = waitFor<QAbstractButton>(("labNavItem:" + QByteArray(pageId)).constData());
        ASSERT_NE(entry, nullptr) << pageId;
        entry->click();
        ASSERT_TRUE(laboratoryShows(QString::fromLatin1(pageId))) << pageId;
    }

    void openRequestsHub() { openLaboratoryEntry("lab.requests"); }

    void signOutOfTheLaboratory() {
        ASSERT_TRUE(chooseFromUserMenu(QStringLiteral("logout"), "labUserMenu"));
        ASSERT_NE(waitFor("production_auth_screen"), nullptr);
    }

    // Picks the page's card view in its toolbar.
    void showCards() {
        auto* cards = waitFor<QAbstractButton>("view_mode_cards");
        ASSERT_NE(cards, nullptr);
        QTest::mouseClick(cards, Qt::LeftButton, {}, cards->rect().center());
    }

    // The visible child named `name` of the widget named `parent`.
    template <typename T = QWidget>
    T* waitForChild(const char* parent, const char* name, std::chrono::milliseconds limit = 20s) {
        T* found = nullptr;
        waitUntil(
            [&] {
                found = nullptr;
                QWidget* holder = waitFor(parent, 50ms);
                if (holder == nullptr) return false;
                for (T* candidate : holder->findChildren<T*>(QString::fromLatin1(name))) {
                    if (candidate->isVisible()) found = candidate;
                }
                return found != nullptr;
            },
            limit);
        return found;
    }

    // Scrolls `widget` into view, as a person would before clicking it.
    static void bringIntoView(QWidget* widget) {
        for (QWidget* up = widget->parentWidget(); up != nullptr; up = up->parentWidget()) {
            if (auto* scroll = qobject_cast<QScrollArea*>(up)) scroll->ensureWidgetVisible(widget);
        }
    }

    // Clicks the visible child `name` of `parent` the moment it is found: pages
    // rebuild their cards as answers arrive.
    void clickChild(const char* parent, const char* name) {
        auto* button = waitForChild<QAbstractButton>(parent, name);
        ASSERT_NE(button, nullptr) << parent << " " << name;
        ASSERT_TRUE(waitUntil(
            [&] {
                button = waitForChild<QAbstractButton>(parent, name, 50ms);
                return button != nullptr && button->isEnabled();
            },
            10s))
            << parent << " " << name;
        bringIntoView(button);
        button->click();
    }

    // Waits until the visible field `name` of `parent` reads `text`; panels are rebuilt
    // after a seeding, so the field is looked up afresh each time.
    bool fieldReads(const char* parent, const char* name, const QString& text) {
        QString last;
        const bool reads = waitUntil(
            [&] {
                auto* field = waitForChild<QLineEdit>(parent, name, 50ms);
                last = field != nullptr ? field->text() : QStringLiteral("<none>");
                return last == text;
            },
            10s);
        EXPECT_TRUE(reads) << parent << " " << name << " reads " << last.toStdString() << ", not " << text.toStdString();
        return reads;
    }

    // The result card of the request `number`, once the results hub shows it.
    QWidget* waitForResultCard(const QString& number, std::chrono::milliseconds limit = 20s) {
        QWidget* card = nullptr;
        waitUntil(
            [&] {
                card = nullptr;
                for (QWidget* candidate : root()->findChildren<QWidget*>(QStringLiteral("lab_result_card"))) {
                    if (candidate->isVisible() && labelReading(candidate, number) != nullptr) card = candidate;
                }
                return card != nullptr;
            },
            limit);
        return card;
    }

    // Clicks the button `name` on the result card of the request `number` the moment it is found.
    void clickOnTheResultCard(const QString& number, const char* name) {
        QAbstractButton* button = nullptr;
        ASSERT_TRUE(waitUntil(
            [&] {
                QWidget* card = waitForResultCard(number, 50ms);
                button = card != nullptr ? card->findChild<QAbstractButton*>(QString::fromLatin1(name)) : nullptr;
                return button != nullptr && button->isVisible() && button->isEnabled();
            },
            20s))
            << name;
        bringIntoView(button);
        button->click();
    }

    // From the results hub: finds the result of the request `number` and opens it.
    void openTheResultFromTheHub(const QString& number) {
        type(waitFor("lab.results.search"), number);
        showCards();
        QWidget* card = waitForResultCard(number);
        ASSERT_NE(card, nullptr);
        auto* code = card->findChild<QLabel*>(QStringLiteral("result_card_code"));
        ASSERT_NE(code, nullptr);
        QTest::mouseClick(code, Qt::LeftButton, {}, code->rect().center());
        ASSERT_TRUE(laboratoryShows(QStringLiteral("lab.results.detail")));
        ASSERT_NE(waitFor("result_review_action"), nullptr);
    }

    // Signs `email` in and opens the result of the request `number` from the results hub.
    void openResultAs(const char* email, const QString& number) {
        openLaboratoryAs(email);
        if (HasFatalFailure()) return;
        openLaboratoryEntry("lab.results");
        if (HasFatalFailure()) return;
        openTheResultFromTheHub(number);
    }

    // Sends the labels of the print centre on screen to the PDF printer at `pdf`;
    // `step` names the print dialog's screenshot.
    void printLabelsToPdf(QWidget* center, const QString& pdf, const char* step) {
        auto* submit = center->findChild<QAbstractButton*>(QStringLiteral("idv_print_submit"));
        ASSERT_NE(submit, nullptr);
        submit->click();
        printToPdf(pdf, step);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(waitUntil([&] { return waitForInWindow("idv_print_center", 50ms) == nullptr; }, 15s))
            << "the print centre closes";
    }

    void showResultTab(int index) {
        auto* tabs = waitFor<QTabBar>("result_tabs");
        ASSERT_NE(tabs, nullptr);
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
        ASSERT_TRUE(waitUntil([&] { return tabs->currentIndex() == index; }, 5s));
    }

    // Clicks the review action and waits until the next step's action takes its place.
    void clickTheReviewAction() {
        auto* action = waitFor<QAbstractButton>("result_review_action");
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(waitUntil([&] { return action->isEnabled(); }, 10s));
        const QString before = action->text();
        action->click();
        QPointer<QAbstractButton> watched(action);
        ASSERT_TRUE(waitUntil([&] { return watched.isNull() || !watched->isVisible() || watched->text() != before; }, 15s))
            << before.toStdString();
    }

    // Searches the hub for `text` and clicks the row it leaves, as a person picks a request.
    void openRowShowing(const QString& text) {
        QWidget* hub = waitFor("lab.requests");
        ASSERT_NE(hub, nullptr);
        // The hub may show its cached list first; a refresh reads the back end's. A row
        // opened before the refreshed list arrives would show the cached record.
        if (auto* refresh = waitFor<QAbstractButton>("lab.requests.refresh", 2s)) {
            int changes = 0;
            std::vector<QMetaObject::Connection> links;
            for (QAbstractItemView* view : hub->findChildren<QAbstractItemView*>()) {
                if (QAbstractItemModel* model = view->model()) {
                    const auto mark = [&changes] { ++changes; };
                    links.push_back(QObject::connect(model, &QAbstractItemModel::modelReset, mark));
                    links.push_back(QObject::connect(model, &QAbstractItemModel::layoutChanged, mark));
                    links.push_back(QObject::connect(model, &QAbstractItemModel::rowsInserted, mark));
                    links.push_back(QObject::connect(model, &QAbstractItemModel::dataChanged, mark));
                }
            }
            // The click shows the cached list at once; the back end's answer changes it again.
            refresh->click();
            const int shownCached = changes;
            waitUntil([&] { return changes > shownCached; }, 10s);
            for (const QMetaObject::Connection& link : links) QObject::disconnect(link);
        }
        QLineEdit* search = nullptr;
        for (auto* edit : hub->findChildren<QLineEdit*>(QStringLiteral("nuvra_search_box_input")))
            if (edit->isVisible()) search = edit;
        type(search, text);
        // The search leaves the one request it names.
        QTableView* view = nullptr;
        const bool listed = waitUntil(
            [&] {
                for (QTableView* candidate : root()->findChildren<QTableView*>())
                    if (candidate->isVisible() && candidate->model() && candidate->model()->rowCount() == 1) view = candidate;
                return view != nullptr;
            },
            15s);
        if (!listed) screenshot("request_failed_search");
        ASSERT_TRUE(listed) << "the hub lists " << text.toStdString();
        const QModelIndex first = view->model()->index(0, 0);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(first).center());
        ASSERT_TRUE(laboratoryShows(QStringLiteral("lab.requests.detail")));
        ASSERT_NE(waitFor("lab.request_detail", 15s), nullptr);
    }

    QAbstractButton* detailAction(const char* name, std::chrono::milliseconds limit = 5s) {
        return waitFor<QAbstractButton>(name, limit);
    }

    // The confirming button of the question on screen.
    QAbstractButton* confirmationButton() {
        QAbstractButton* found = nullptr;
        waitUntil(
            [&] {
                for (QWidget* window : QApplication::topLevelWidgets()) {
                    if (!window->isVisible()) continue;
                    for (auto* button : window->findChildren<QAbstractButton*>(QStringLiteral("nuvra_confirmation_confirm")))
                        if (button->isVisible()) found = button;
                }
                return found != nullptr;
            },
            5s);
        return found;
    }

    // Confirms the visit booking dialog and waits for it to close with the booking.
    void confirmTheBooking(QWidget* booking) {
        auto* confirm = booking->findChild<QAbstractButton*>(QStringLiteral("schedule_confirm"));
        ASSERT_NE(confirm, nullptr);
        confirm->click();
        ASSERT_TRUE(waitUntil([&] { return shownAnywhere<QWidget>("schedule_visit_dialog") == nullptr; }, 15s))
            << "the dialog closes with the booking";
    }

    // The hub's new request form.
    void openRequestForm() {
        auto* create = waitFor<QAbstractButton>("lab.requests.create");
        ASSERT_NE(create, nullptr);
        create->click();
        ASSERT_TRUE(laboratoryShows(QStringLiteral("lab.requests.create")));
    }

    // An outside customer, added by its typed name.
    void chooseExternalCustomer(const QString& customer) {
        QWidget* requester = waitFor("labRequestRequesterSection");
        ASSERT_NE(requester, nullptr);
        auto* external = requester->findChild<QAbstractButton*>(QStringLiteral("labChoiceSegment1"));
        ASSERT_NE(external, nullptr);
        external->click();
        takeFirstSuggestion("requester_external_party", customer, "the party lookup answers");
    }

    // Picks the first test the catalog suggests for `search` and adds it.
    void addCatalogTest(const QString& search) {
        takeFirstSuggestion("labCatalogTestPicker", search, "the catalog suggests the test");
        if (HasFatalFailure()) return;
        auto* add = waitFor<QAbstractButton>("labAddTestItem");
        ASSERT_NE(add, nullptr);
        ASSERT_TRUE(waitUntil([&] { return add->isEnabled(); }, 5s));
        add->click();
    }

    // Sends the request form, which returns to the requests.
    void submitForm() {
        auto* submit = waitFor<QAbstractButton>("labRequestSubmit");
        ASSERT_NE(submit, nullptr);
        submit->click();
        ASSERT_TRUE(laboratoryShows(QStringLiteral("lab.requests"))) << "the form returns to the requests";
    }

    // Accepts the request on screen at intake with the customer's letter `reference`; `dialogStep`
    // names a screenshot of the filled dialog.
    void acceptAtIntake(const char* reference, const char* dialogStep = nullptr) {
        auto* accept = detailAction("lab.request_detail.accept");
        ASSERT_NE(accept, nullptr);
        accept->click();
        QWidget* dialog = waitFor("lab.request_detail.accept_dialog");
        ASSERT_NE(dialog, nullptr);
        type(dialog->findChild<QWidget*>(QStringLiteral("lab.request_detail.accept_dialog.reference")),
             QString::fromLatin1(reference));
        if (dialogStep) screenshotOf(dialog, dialogStep);
        auto* confirm = dialog->findChild<QAbstractButton*>(QStringLiteral("lab.request_decision.confirm"));
        ASSERT_NE(confirm, nullptr);
        confirm->click();
        ASSERT_TRUE(waitUntil([&] { return detailAction("lab.request_detail.accept", 50ms) == nullptr; }, 15s))
            << "the accepted request offers no intake decision";
    }

    // Prints the official document of the request on screen to a PDF file, one A4 page,
    // kept among the artifacts as `name`_document.pdf.
    void printDocument(const char* name) {
        auto* print = detailAction("lab.request_detail.print");
        ASSERT_NE(print, nullptr);
        print->click();
        const QString pdf = output.filePath(QString::fromLatin1(name) + QStringLiteral(".pdf"));
        printToPdf(pdf, name);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(waitUntil([&] { return QFile(pdf).size() > 0; }, 15s)) << "the document is printed";
        QTest::qWait(300);
        EXPECT_EQ(pdfPages(pdf), 1);
        QFile::copy(pdf, QDir(artifacts).filePath(QString::fromLatin1(name) + QStringLiteral("_document.pdf")));
    }

    // A dialog or panel the window holds above the page, once it shows.
    template <typename T = QWidget>
    T* waitForInWindow(const char* name, std::chrono::milliseconds limit = 10s) {
        T* found = nullptr;
        waitUntil(
            [&] {
                for (T* candidate : root()->window()->findChildren<T*>(QString::fromLatin1(name)))
                    if (candidate->isVisible()) found = candidate;
                return found != nullptr;
            },
            limit);
        return found;
    }

    // The grouped register's tables, one per shown request; their models name their roles.
    QList<QAbstractItemView*> registerTables() const {
        QList<QAbstractItemView*> tables;
        for (auto* table : root()->findChildren<QAbstractItemView*>()) {
            if (table->isVisible() && table->objectName().startsWith(QLatin1String("grouped_table_"))) tables << table;
        }
        return tables;
    }
    static int role(const QAbstractItemModel* model, const char* name) { return model->roleNames().key(name, -1); }

    // The uuids of the sample rows the grouped register shows.
    QSet<QString> shownSampleRows() const {
        QSet<QString> uuids;
        for (QAbstractItemView* table : registerTables()) {
            const QAbstractItemModel* model = table->model();
            for (int row = 0; row < model->rowCount(); ++row)
                uuids.insert(model->index(row, 0).data(role(model, "uuid")).toString());
        }
        return uuids;
    }

    // The sample's row, in the column given (from the end when negative).
    std::pair<QAbstractItemView*, QModelIndex> sampleCell(const QString& uuid, int column) const {
        for (QAbstractItemView* table : registerTables()) {
            const QAbstractItemModel* model = table->model();
            for (int row = 0; row < model->rowCount(); ++row) {
                if (model->index(row, 0).data(role(model, "uuid")).toString() == uuid)
                    return {table, model->index(row, column < 0 ? model->columnCount() + column : column)};
            }
        }
        return {nullptr, {}};
    }

    // The name of the row's own action button ("btn_receive_sample", ...); empty without one.
    QString rowAction(const QString& uuid) const {
        const auto [table, cell] = sampleCell(uuid, -1);
        return table ? cell.data(role(table->model(), "action")).toString() : QString();
    }

    // Whether the row offers its sample for selection, and lets it be chosen now.
    bool rowSelectable(const QString& uuid) const {
        const auto [table, cell] = sampleCell(uuid, 0);
        return table && cell.data(Qt::CheckStateRole).isValid() && (cell.flags() & Qt::ItemIsEnabled);
    }

    // A click on the sample's row: its check box (column 0), its button (-1) or a text.
    void clickRow(const QString& uuid, int column) {
        const auto [table, cell] = sampleCell(uuid, column);
        ASSERT_NE(table, nullptr) << uuid.toStdString();
        const QRect rect = table->visualRect(cell);
        // The button sits at the cell's trailing end.
        const QPoint at = column < 0 ? QPoint(rect.right() - rect.width() / 4, rect.center().y()) : rect.center();
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
    }

    // The visible dialog's button that reads `text`.
    QAbstractButton* dialogButton(QWidget* dialog, const QString& text) {
        QAbstractButton* found = nullptr;
        waitUntil(
            [&] {
                for (auto* button : dialog->findChildren<QAbstractButton*>())
                    if (button->isVisible() && button->isEnabled() && button->text() == text) found = button;
                return found != nullptr;
            },
            5s);
        return found;
    }

    // The reception dialog of a collected sample, answered with `choice`.
    void receive(const QString& uuid, const QString& choice, const char* step) {
        ASSERT_EQ(rowAction(uuid), QStringLiteral("btn_receive_sample")) << uuid.toStdString();
        clickRow(uuid, -1);
        QWidget* dialog = waitFor("lab.sample_reception_dialog");
        ASSERT_NE(dialog, nullptr);
        screenshotOf(dialog, step);
        QAbstractButton* answer = dialogButton(dialog, choice);
        ASSERT_NE(answer, nullptr) << choice.toStdString();
        answer->click();
        ASSERT_TRUE(waitUntil([&] { return waitFor("lab.sample_reception_dialog", 50ms) == nullptr; }, 10s));
    }

    // The row shows that the sample was accepted: it leads to execution, with no reception,
    // acceptance or selection left on it.
    bool showsAccepted(const QString& uuid) {
        return waitUntil(
            [&] {
                return rowAction(uuid) == QLatin1String("btn_go_to_execution") &&
                       !sampleCell(uuid, 0).second.data(Qt::CheckStateRole).isValid();
            },
            15s);
    }

    QWidget* visitAppointmentCard(const QString& visit, std::chrono::milliseconds limit) {
        return waitFor(("cv_appointment_card:" + visit.toLatin1()).constData(), limit);
    }

    // Steps the planner day by day from today until the visit's appointment shows.
    QWidget* findVisitOnItsDay(const QString& visit) {
        for (int day = 0; day < 8; ++day) {
            if (QWidget* card = visitAppointmentCard(visit, 1500ms)) return card;
            auto* next = waitFor<QAbstractButton>("cv_next_day", 5s);
            if (next == nullptr) return nullptr;
            next->click();
        }
        return nullptr;
    }

    // Focus moves over a visit's stages with the arrow keys; Enter chooses.
    static void chooseStage(QWidget* stepper, int stepsRight) {
        for (int i = 0; i < stepsRight; ++i) QTest::keyClick(stepper, Qt::Key_Right);
        QTest::keyClick(stepper, Qt::Key_Return);
    }

    QTemporaryDir output;
    QString privateFolder;
    std::shared_ptr<KeepingOpener> opener;

private:
    OpenedFiles openedFiles_;
};

}  // namespace nuvra::e2e
