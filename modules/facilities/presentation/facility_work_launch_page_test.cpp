// The work-launch page and its presentation dialog against the in-process
// stand-in back end, with screenshots in Arabic and English; and the demo
// administrator reaching the page from the enterprise frame's sidebar.

#include "core/workspace/application_runtime_registry.h"
#include "core/workspace/nuvra_application_sdk.h"
#include "core/workspace/screen_runtime_registry.h"
#include "modules/enterprise_admin/integration/enterprise_admin_facade.h"
#include "modules/enterprise_admin/registration/enterprise_admin_module.h"
#include "modules/enterprise_admin/shell/enterprise_admin_shell.h"
#include "modules/facilities/integration/facilities_facade.h"
#include "modules/facilities/presentation/application_assignment_card.h"
#include "modules/facilities/presentation/enterprise_facilities_registrar.h"
#include "modules/facilities/presentation/facility_work_launch_policy_page.h"
#include "modules/facilities/presentation/presentation_customization_dialog.h"
#include "platform/design_system/access_binding/runtime_access_context.h"
#include "platform/design_system/components/buttons/glyph_button.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/dashboard/nuvra_kpi_card.h"
#include "platform/design_system/components/dialogs/nuvra_confirmation_dialog.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/inputs/nuvra_search_box.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/components/toggles/nuvra_switch.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/localization/catalog_store.h"
#include "platform/navigation/nuvra_navigation_hierarchy_registry.h"
#include "platform/navigation/page_registry.h"
#include "platform/routing/module_route_registry.h"
#include "sandbox/demo_seed.h"
#include "sandbox/enterprise/enterprise_endpoints.h"
#include "sandbox/facilities/facility_endpoints.h"
#include "sandbox/facilities/facility_work_launch_endpoints.h"
#include "sandbox/home/home_demo_data.h"
#include "sandbox/home/home_endpoints.h"
#include "sandbox/identity/identity_endpoints.h"
#include "sandbox/sandbox_test_support.h"
#include "sandbox/security/security_endpoints.h"
#include "sandbox/signed_in_screen_fixture.h"
#include "sandbox/signed_in_stand_in.h"
#include "testing/run_task.h"
#include "testing/screenshot_look.h"
#include "testing/screenshots.h"

#include <QCoro/QCoroSignal>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace nuvra::facilities {
namespace {

using nuvra::testing::runTask;
using nuvra::testing::waitUntil;

const QString kArea = QStringLiteral("work_launch");

// Lets the last layout pass and the tiles' change of look end before a screenshot.
void shot(QWidget* widget, const QString& name) {
    // The condition never holds, so this spends the full 250 ms waiting. Callers have to expect
    // widgets to change or vanish in the meantime.
    waitUntil([] { return false; }, std::chrono::milliseconds(250));
    testing::saveScreenshot(widget, kArea, name);
}

// The registries are process-wide, so what one test registers, such as the enterprise module in
// the sidebar test, would still be there for the next. SetUp() and TearDown() both call this,
// which also covers state left by tests outside this fixture.
void resetRegistries() {
    PageRegistry::resetForTesting();
    ScreenRuntimeRegistry::resetForTesting();
    NuvraApplicationSDK::resetForTesting();
    ModuleRouteRegistry::resetForTesting();
    NuvraNavigationHierarchyRegistry::resetForTesting();
    EnterpriseAdminFacade::resetForTesting();
    FacilitiesFacade::resetForTesting();
    ApplicationRuntimeRegistry::resetForTesting();
}

// Signs in against a back end with the endpoints listed in the constructor and hosts the page in a
// plain window. Tests call open(), then act on real widgets and wait with settled(), because each
// change goes through the controller's asynchronous requests.
class WorkLaunchPage : public sandbox::testsupport::SignedInScreenFixture {
protected:
    WorkLaunchPage()
        : SignedInScreenFixture({sandbox::registerIdentityEndpoints, sandbox::registerHomeEndpoints,
                                 sandbox::registerEnterpriseEndpoints, sandbox::registerSecurityEndpoints,
                                 sandbox::registerFacilityEndpoints, sandbox::registerFacilityWorkLaunchEndpoints}) {}

    void SetUp() override {
        resetRegistries();
        // Has to follow the reset, which clears this registry as well.
        ApplicationRuntimeRegistry::seedSystemApplications();
        design::RuntimeAccessContext::installForIdentityRuntime();
    }

    void TearDown() override {
        // The window goes first, so that its page is gone before the access context and the
        // registries are taken away.
        window.reset();
        QCoreApplication::processEvents();
        design::AccessContext::install(nullptr);
        resetRegistries();
    }

    // Looks at the three flags only. The read of the applications has no flag and a failed read
    // also ends with the flags down, so tests add a check for the data they need, such as config()
    // or errorMessage().
    static bool settled(const FacilityWorkLaunchPolicyPage& page) {
        const FacilityWorkLaunchController& c = page.controller();
        return !c.isLoadingFacilities() && !c.isLoadingConfig() && !c.isBusy();
    }

    FacilityWorkLaunchPolicyPage* open(std::optional<QString> facilityId, int width = 1200) {
        // Assigning a new window deletes the one before with its page and toast host; a page
        // pointer from an earlier open() is invalid from here on.
        window = std::make_unique<QWidget>();
        window->resize(width, 900);
        auto* column = design::flushColumn(window.get());
        toasts = new design::NuvraToastHost(window.get());  // owned by the window
        auto* page = new FacilityWorkLaunchPolicyPage(std::move(facilityId));
        column->addWidget(page);
        window->show();
        // Googletest's ASSERT macros need a function returning void, so a timeout is recorded here
        // and the page is returned regardless. The applications are part of the condition because
        // settled() can be true before they arrive.
        EXPECT_TRUE(waitUntil([&] {
            return settled(*page) && !page->controller().facilities().empty() &&
                   !page->controller().availableApplications().empty();
        }));
        QCoreApplication::processEvents();
        return page;
    }

    QString toastText() const { return toasts && toasts->current() ? toasts->current()->message() : QString(); }

    // Resizes the window until the grid itself is `width` wide.
    static void setGridWidth(QWidget& window, FacilityWorkLaunchPolicyPage& page, int width) {
        auto* grid = page.findChild<QWidget*>(QStringLiteral("workLaunchGrid"));
        // Resizes by the missing difference: a grid of 1100 in a window of 1200 that should be 650
        // gives a window of 750. Up to four rounds are made, since the space around the grid may
        // itself change with the width, and each lets the layout finish before measuring again.
        for (int round = 0; round < 4 && grid->width() != width; ++round) {
            window.resize(window.width() + width - grid->width(), window.height());
            QCoreApplication::processEvents();
            QApplication::sendPostedEvents();
        }
        // A failure leaves only this helper; the calling test goes on.
        ASSERT_EQ(grid->width(), width);
    }

    std::unique_ptr<QWidget> window;
    // A QPointer, because the window deletes the host and toastText() may be asked after that.
    QPointer<design::NuvraToastHost> toasts;
};

TEST_F(WorkLaunchPage, ThePromptLeadsToTheGridWhoseTabsSearchAndWidthsNarrowIt) {
    for (const QString& language : {QStringLiteral("ar"), QStringLiteral("en")}) {
        SCOPED_TRACE(language.toStdString());
        useLanguage(language);
        FacilityWorkLaunchPolicyPage* page = open(std::nullopt);
        ASSERT_TRUE(page->showsPrompt());
        auto chips = page->findChildren<QAbstractButton*>(QStringLiteral("workLaunchPromptChip"));
        EXPECT_EQ(int(chips.size()), std::min<int>(5, int(page->controller().facilities().size())));
        shot(window.get(), QStringLiteral("prompt_") + language);
        // shot() runs the event loop, in which the page may have built new chips, so they are
        // looked up again. Hidden ones are removed so that chip i stands for facility i.
        chips = page->findChildren<QAbstractButton*>(QStringLiteral("workLaunchPromptChip"));
        chips.removeIf([](QAbstractButton* chip) { return !chip->isVisible(); });

        // The education facility: laboratory disabled, the attendance applications enabled.
        int chosen = -1;
        // Stops at 5 because later facilities have no chip; chosen stays -1 when the facility is
        // not among them, and the assertion below then ends the test before the index is used.
        for (int i = 0; i < int(page->controller().facilities().size()) && i < 5; ++i) {
            if (page->controller().facilities()[i].id == sandbox::demo::educationFacilityId) chosen = i;
        }
        ASSERT_GE(chosen, 0);
        chips[chosen]->click();
        // The click only starts the read, and config() is empty until it has succeeded.
        ASSERT_TRUE(waitUntil([&] { return settled(*page) && page->controller().config().has_value(); }));
        EXPECT_FALSE(page->showsPrompt());
        EXPECT_EQ(page->shownCodes(), (QStringList{"laboratory", "pharmacy", "radiology", "finance", "hr"}));
        EXPECT_EQ(page->controller().assignedCount(), 4);  // three of them are not among the applications
        EXPECT_EQ(page->controller().enabledCount(), 3);
        // 5 applications, of which only laboratory is assigned, leave 4. The other three
        // assignments raise assignedCount() and enabledCount() but do not lower this figure.
        EXPECT_EQ(page->controller().unassignedCount(), 4);

        // The enabled tab is empty although enabledCount() is 3: the enabled assignments belong to
        // codes outside the application list and so have no card. The row for all comes last,
        // which leaves the search below with an unfiltered grid.
        const struct {
            AppFilterTab tab;
            const char* shot;
            QStringList codes;
        } tabs[] = {{AppFilterTab::assigned, "assigned", {"laboratory"}},
                    {AppFilterTab::enabled, "enabled", {}},
                    {AppFilterTab::disabled, "disabled", {"laboratory"}},
                    {AppFilterTab::unassigned, "unassigned", {"pharmacy", "radiology", "finance", "hr"}},
                    {AppFilterTab::all, "all", {"laboratory", "pharmacy", "radiology", "finance", "hr"}}};
        for (const auto& row : tabs) {
            page->findChild<QAbstractButton*>(QStringLiteral("workLaunchTab:eaFacAppsFilter") +
                                              (row.tab == AppFilterTab::all        ? QStringLiteral("All")
                                               : row.tab == AppFilterTab::assigned ? QStringLiteral("Assigned")
                                               : row.tab == AppFilterTab::enabled  ? QStringLiteral("Enabled")
                                               : row.tab == AppFilterTab::disabled ? QStringLiteral("Disabled")
                                                                                   : QStringLiteral("Unassigned")))
                ->click();
            EXPECT_EQ(page->activeTab(), row.tab);
            EXPECT_EQ(page->shownCodes(), row.codes) << row.shot;
            shot(window.get(), QStringLiteral("grid_%1_%2").arg(row.shot, language));
        }

        // "LAB" finds the code; Arabic text is compared with the Arabic name as typed.
        auto* search = page->findChild<design::NuvraSearchBox*>(QStringLiteral("workLaunchSearch"));
        const auto type = [&](const QString& text) {
            // Selecting everything first makes the inserted text replace the former search instead
            // of adding to it.
            search->lineEdit()->selectAll();
            search->lineEdit()->insert(text);  // as typed or pasted
        };
        type(QStringLiteral("  LAB "));
        EXPECT_EQ(page->searchQuery(), QStringLiteral("LAB"));
        EXPECT_EQ(page->shownCodes(), QStringList{"laboratory"});
        // Holds in the English round too, so the Arabic name is searched whatever the language
        // shown.
        type(QStringLiteral("الصيدلية"));
        EXPECT_EQ(page->shownCodes(), QStringList{"pharmacy"});
        type(QStringLiteral("nothing-like-this"));
        EXPECT_TRUE(page->shownCodes().isEmpty());
        EXPECT_TRUE(page->findChild<QWidget*>(QStringLiteral("workLaunchEmpty"))->isVisible());
        page->findChild<design::NuvraSearchBox*>()->clearButton()->click();
        EXPECT_TRUE(search->lineEdit()->text().isEmpty());
        EXPECT_EQ(page->shownCodes().size(), 5);

        // Cards are kept per code across redraws.
        ApplicationAssignmentCard* laboratory = page->cardFor(QStringLiteral("laboratory"));
        ASSERT_NE(laboratory, nullptr);
        EXPECT_EQ(laboratory->iconName(), QStringLiteral("biotech"));
        EXPECT_EQ(page->cardFor(QStringLiteral("pharmacy"))->iconName(), QStringLiteral("medication_liquid"));
        // A refresh with the same id reads facilities and applications again and redraws the grid.
        // Equal pointers then show that the card was updated, not replaced; other tests here hold
        // on to a card across redraws.
        runTask(page->controller().initialize(page->controller().selectedFacilityId()));
        EXPECT_EQ(page->cardFor(QStringLiteral("laboratory")), laboratory);

        // Each limit is tried one pixel below and exactly on it: the grid has two columns from 650
        // and three from 1050, and the key figures share one row from 700.
        for (const auto& [width, columns, inRow] :
             {std::tuple{649, 1, false}, std::tuple{650, 2, false}, std::tuple{699, 2, false}, std::tuple{700, 2, true},
              std::tuple{1049, 2, true}, std::tuple{1050, 3, true}}) {
            setGridWidth(*window, *page, width);
            EXPECT_EQ(page->gridColumns(), columns) << width;
            EXPECT_EQ(page->keyFiguresInRow(), inRow) << width;
        }
        window.reset();
        QCoreApplication::processEvents();
    }
}

TEST_F(WorkLaunchPage, TheRouteFacilityIsShownAndAnUnusableOneShowsThePrompt) {
    // These are the ids the controller treats as no selection, so no configuration is asked for
    // and the prompt stays.
    for (const QString& id : {QString(), QStringLiteral("."), QStringLiteral("..")}) {
        FacilityWorkLaunchPolicyPage* page = open(id);
        EXPECT_TRUE(page->showsPrompt()) << id.toStdString();
        EXPECT_EQ(page->controller().selectedFacilityId(), std::nullopt);
    }
    FacilityWorkLaunchPolicyPage* page = open(sandbox::demo::laboratoryFacilityId);
    // open() does not wait for the configuration, which is read last.
    ASSERT_TRUE(waitUntil([&] { return page->controller().config().has_value(); }));
    EXPECT_FALSE(page->showsPrompt());
    EXPECT_TRUE(page->findChild<QLabel*>(QStringLiteral("workLaunchSelectedFacility"))->isVisible());
    const ApplicationAssignmentCard* card = page->cardFor(QStringLiteral("laboratory"));
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->inputs().assignment->isEnabled);
    EXPECT_EQ(card->title(), QStringLiteral("منظومة المختبر الشاملة"));
}

// Answers the next confirmation dialog once it shows (after a screenshot when named).
void answerConfirmation(bool confirm, const QString& shotName = {}) {
    // Has to be called before the task that opens the dialog, because runTask() returns only when
    // the question is answered. The zero timer fires once that task runs the event loop, and the
    // lambda then waits for the dialog from inside it.
    QTimer::singleShot(0, [confirm, shotName] {
        waitUntil([] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (qobject_cast<design::NuvraConfirmationDialog*>(top) && top->isVisible()) return true;
            }
            return false;
        });
        // The wait tells only whether a dialog showed, so it is looked up again here. It is held
        // in a QPointer because shot() runs the event loop, in which the dialog may be deleted;
        // the second null test covers that.
        QPointer<design::NuvraConfirmationDialog> dialog;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* candidate = qobject_cast<design::NuvraConfirmationDialog*>(top);
            if (candidate && candidate->isVisible()) dialog = candidate;
        }
        if (!dialog) return;
        if (!shotName.isEmpty()) shot(dialog, shotName);
        if (!dialog) return;
        if (confirm)
            dialog->confirmButton()->click();
        else
            QTest::keyClick(dialog, Qt::Key_Escape);
    });
}

TEST_F(WorkLaunchPage, CardsEnableUnassignAndAssignThroughTheStandIn) {
    useLanguage(QStringLiteral("ar"));
    FacilityWorkLaunchPolicyPage* page = open(sandbox::demo::educationFacilityId);
    ASSERT_TRUE(waitUntil([&] { return settled(*page) && page->controller().config().has_value(); }));
    ApplicationAssignmentCard* card = page->cardFor(QStringLiteral("laboratory"));
    EXPECT_EQ(card->statusText(), QStringLiteral("معطل مؤقتاً"));
    card->enabledSwitch()->click();
    // The card is watched rather than the controller, so the wait covers the redraw as well.
    ASSERT_TRUE(waitUntil([&] { return settled(*page) && card->inputs().assignment->isEnabled; }));
    EXPECT_EQ(card->statusText(), QStringLiteral("مفعل بالمنشأة"));
    EXPECT_EQ(page->controller().enabledCount(), 4);

    // Escape on the question sends nothing; confirming removes the assignment.
    answerConfirmation(false, QStringLiteral("question_ar"));
    runTask(page->confirmUnassign(QStringLiteral("laboratory")));
    runTask(page->controller().initialize(page->controller().selectedFacilityId()));
    ASSERT_TRUE(waitUntil([&] { return settled(*page); }));
    EXPECT_TRUE(page->controller().assignmentMap().contains(QStringLiteral("laboratory")));
    shot(window.get(), QStringLiteral("cards_ar"));
    answerConfirmation(true);
    runTask(page->confirmUnassign(QStringLiteral("laboratory")));
    // The same card object is used throughout, since a card stays with its code whether assigned
    // or not.
    ASSERT_TRUE(waitUntil([&] { return settled(*page) && !card->inputs().assignment; }));
    EXPECT_TRUE(card->assignButton()->isVisible());

    card->assignButton()->click();
    ASSERT_TRUE(waitUntil([&] { return settled(*page) && card->inputs().assignment.has_value(); }));
    // An assignment made by the button comes back from the back end enabled.
    EXPECT_TRUE(card->inputs().assignment->isEnabled);
    EXPECT_FALSE(card->assignButton()->isVisible());

    // The question in English; cancelling it keeps the assignment.
    useLanguage(QStringLiteral("en"));
    answerConfirmation(false, QStringLiteral("question_en"));
    runTask(page->confirmUnassign(QStringLiteral("laboratory")));
    runTask(page->controller().initialize(page->controller().selectedFacilityId()));
    ASSERT_TRUE(waitUntil([&] { return settled(*page); }));
    EXPECT_TRUE(page->controller().assignmentMap().contains(QStringLiteral("laboratory")));

    // An application the organization has not installed is refused.
    page->cardFor(QStringLiteral("pharmacy"))->assignButton()->click();
    // The refusal ends the change without a new configuration, so the error message is the sign to
    // wait for.
    ASSERT_TRUE(waitUntil([&] { return settled(*page) && page->controller().errorMessage().has_value(); }));
    EXPECT_FALSE(page->cardFor(QStringLiteral("pharmacy"))->inputs().assignment);
    EXPECT_FALSE(toastText().isEmpty());
}

TEST_F(WorkLaunchPage, AToggledCardKeepsItsPlaceAndTheFocus) {
    useLanguage(QStringLiteral("en"));
    FacilityWorkLaunchPolicyPage* page = open(sandbox::demo::laboratoryFacilityId);
    ASSERT_TRUE(waitUntil([&] { return settled(*page) && page->controller().config().has_value(); }));
    // Low enough that the page has to scroll. The assertion on place makes sure of that, as an
    // unchanged position of 0 would prove nothing.
    window->resize(1200, 420);
    window->activateWindow();
    // QApplication::focusWidget() reports a widget only in the active window, so the window is
    // activated before focus is compared.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    auto* scroll = page->findChild<QScrollArea*>();
    ApplicationAssignmentCard* card = page->cardFor(QStringLiteral("laboratory"));
    ASSERT_NE(card, nullptr);
    scroll->ensureWidgetVisible(card->enabledSwitch());
    QCoreApplication::processEvents();
    const int place = scroll->verticalScrollBar()->value();
    ASSERT_GT(place, 0);
    const bool wasEnabled = card->inputs().assignment->isEnabled;
    // Sent as mouse events, since click() on a button does not move the focus to it.
    QTest::mouseClick(card->enabledSwitch(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return settled(*page) && card->inputs().assignment->isEnabled != wasEnabled; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(scroll->verticalScrollBar()->value(), place);
    EXPECT_EQ(QApplication::focusWidget(), card->enabledSwitch());
}

// Whether a shown label of `within` reads `text`.
bool showsLabel(const QWidget* within, const QString& text) {
    // Exact text on a visible label counts; a hidden label with the same text does not.
    for (const QLabel* label : within->findChildren<QLabel*>()) {
        if (label->isVisible() && label->text() == text) return true;
    }
    return false;
}

TEST_F(WorkLaunchPage, ALanguageChangeRetranslatesTheOpenPageInPlace) {
    useLanguage(QStringLiteral("ar"));
    FacilityWorkLaunchPolicyPage* page = open(sandbox::demo::laboratoryFacilityId);
    ASSERT_TRUE(waitUntil([&] { return settled(*page) && page->controller().config().has_value(); }));
    auto* search = page->findChild<design::NuvraSearchBox*>(QStringLiteral("workLaunchSearch"));
    QTest::keyClicks(search->lineEdit(), QStringLiteral("lab"));
    ApplicationAssignmentCard* card = page->cardFor(QStringLiteral("laboratory"));
    ASSERT_NE(card, nullptr);
    // These pointers are taken once, before the first change of language, so reading new text
    // through them shows that the widgets themselves were translated and not rebuilt.
    auto* status = card->findChild<QLabel*>(QStringLiteral("workLaunchStatus"));
    auto* allTab = page->findChild<QAbstractButton*>(QStringLiteral("workLaunchTab:eaFacAppsFilterAll"));
    // The page opens in Arabic, so starting with English makes every round a real change, and the
    // last one returns to Arabic.
    for (const char* language : {"en", "tr", "ar"}) {
        SCOPED_TRACE(language);
        const QString titleBefore = facTr(QStringLiteral("eaFacAppsTitle"));
        useLanguage(QString::fromLatin1(language));
        // If both catalogs had the same title, the label checks below could pass without any
        // retranslation.
        ASSERT_NE(facTr(QStringLiteral("eaFacAppsTitle")), titleBefore) << "the catalogs differ";
        QEvent change(QEvent::LanguageChange);  // what the program sends every window
        // sendEvent() delivers at once and QWidget passes LanguageChange on to its children, so
        // the new texts can be checked without waiting.
        QCoreApplication::sendEvent(window.get(), &change);
        EXPECT_TRUE(showsLabel(page, facTr(QStringLiteral("eaFacAppsTitle"))));
        EXPECT_TRUE(showsLabel(page, facTr(QStringLiteral("eaFacAppsSelectFacility"))));
        QStringList figures;
        for (QWidget* child : page->findChildren<QWidget*>()) {
            if (const auto* figure = dynamic_cast<design::NuvraKpiCard*>(child)) figures << figure->params().label;
        }
        EXPECT_TRUE(figures.contains(facTr(QStringLiteral("eaFacAppsKpiAssigned")))) << figures.join(u'|').toStdString();
        EXPECT_EQ(allTab->text(), facTr(QStringLiteral("eaFacAppsFilterAll")));
        EXPECT_EQ(search->lineEdit()->placeholderText(), facTr(QStringLiteral("eaFacAppsSearchPlaceholder")));
        EXPECT_TRUE(status->text().endsWith(facTr(QStringLiteral("eaFacAppsStatusEnabled")))) << status->text().toStdString();
        // The same cards, the typed search and its filter stay.
        EXPECT_EQ(page->cardFor(QStringLiteral("laboratory")), card);
        EXPECT_EQ(search->lineEdit()->text(), QStringLiteral("lab"));
        EXPECT_EQ(page->searchQuery(), QStringLiteral("lab"));
        EXPECT_EQ(page->shownCodes(), QStringList{QStringLiteral("laboratory")});
    }
}

TEST_F(WorkLaunchPage, TheDialogRenamesAndResetsAndTheHomeFollows) {
    for (const QString& language : {QStringLiteral("ar"), QStringLiteral("en")}) {
        useLanguage(language);
        FacilityWorkLaunchPolicyPage* page = open(sandbox::demo::laboratoryFacilityId);
        ASSERT_TRUE(waitUntil([&] { return settled(*page) && page->controller().config().has_value(); }));
        page->cardFor(QStringLiteral("laboratory"))->customizeButton()->click();
        ApplicationPresentationCustomizationDialog* dialog = nullptr;
        // The condition also stores the dialog it found, so dialog is set when the wait succeeds.
        ASSERT_TRUE(waitUntil(
            [&] { return (dialog = window->findChild<ApplicationPresentationCustomizationDialog*>()) && dialog->isVisible(); }));
        // The reset button is absent for an assignment that is not customized; after the rename
        // below it is there.
        EXPECT_EQ(dialog->resetButton(), nullptr);
        // Its icon is none of the ten: no tile is selected.
        EXPECT_EQ(dialog->selectedIcon(), QStringLiteral("apps"));
        for (const PresentationIconTile* tile : dialog->tiles()) EXPECT_FALSE(tile->isSelected()) << tile->name().toStdString();
        // Field 1 is the English name. The spaces are trimmed on the way, so the assignment ends
        // up with "Bench Lab".
        dialog->nameField(1)->lineEdit()->setText(QStringLiteral("  Bench Lab  "));
        dialog->tiles().at(1)->click();  // science
        shot(dialog, QStringLiteral("dialog_") + language);
        // The dialog is deleted after a successful save, and only a QPointer can tell: it turns
        // null on deletion, while dialog would dangle.
        QPointer<ApplicationPresentationCustomizationDialog> guard(dialog);
        dialog->saveButton()->click();
        ASSERT_TRUE(waitUntil([&] { return !guard && settled(*page); }));
        const FacilityApplicationAssignmentDTO renamed = page->controller().assignmentMap().value(QStringLiteral("laboratory"));
        EXPECT_TRUE(renamed.isCustomized);
        EXPECT_EQ(renamed.displayNameEn, QStringLiteral("Bench Lab"));
        EXPECT_EQ(renamed.displayNameAr, std::nullopt);
        EXPECT_EQ(renamed.displayIcon(), QStringLiteral("science"));
        // The chosen icon is stored in the assignment, but the icon on the card stays as it was.
        EXPECT_EQ(page->cardFor(QStringLiteral("laboratory"))->iconName(), QStringLiteral("biotech"));

        page->cardFor(QStringLiteral("laboratory"))->customizeButton()->click();
        ASSERT_TRUE(waitUntil(
            [&] { return (dialog = window->findChild<ApplicationPresentationCustomizationDialog*>()) && dialog->isVisible(); }));
        EXPECT_EQ(dialog->nameField(1)->text(), QStringLiteral("Bench Lab"));
        ASSERT_NE(dialog->resetButton(), nullptr);
        guard = dialog;
        dialog->resetButton()->click();
        ASSERT_TRUE(waitUntil([&] { return !guard && settled(*page); }));
        // The reset also puts the demo data back, so the second language starts from an assignment
        // without customization.
        EXPECT_FALSE(page->controller().assignmentMap().value(QStringLiteral("laboratory")).isCustomized);
        window.reset();
        QCoreApplication::processEvents();
    }
}

TEST_F(WorkLaunchPage, AFailedSaveKeepsTheDialogOpenAndWhileSavingNothingCanBePressed) {
    FacilityAvailableApplicationDTO application;
    application.code = QStringLiteral("finance");
    application.nameAr = QStringLiteral("المالية");
    FacilityApplicationAssignmentDTO assignment;
    assignment.applicationCode = application.code;
    assignment.serverDisplayIcon = QStringLiteral("Finance");
    QWidget host;
    host.resize(800, 800);
    design::NuvraToastHost hostToasts(&host);
    host.show();
    // The save callback waits for a click on this button, which holds the dialog in its saving
    // state for as long as the checks need. fail is captured by reference, so changing it later
    // lets the second attempt succeed.
    QPushButton release;
    std::vector<PresentationChoice> sent;
    bool fail = true;
    auto* dialog = new ApplicationPresentationCustomizationDialog(
        application, assignment,
        [&](PresentationChoice choice) -> QCoro::Task<> {
            sent.push_back(choice);
            co_await qCoro(&release, &QAbstractButton::clicked);
            if (fail) throw std::runtime_error("The server refused the change.");
        },
        &host);
    dialog->show();
    EXPECT_TRUE(dialog->tiles().at(4)->isSelected());  // "Finance" is the finance tile
    dialog->nameField(0)->lineEdit()->setText(QStringLiteral("   "));
    dialog->saveButton()->click();
    // The callback runs up to its co_await inside click(), so the choice is recorded without the
    // event loop turning.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(dialog->isSaving());
    EXPECT_FALSE(dialog->saveButton()->params().isEnabled());
    EXPECT_FALSE(dialog->cancelButton()->params().isEnabled());
    EXPECT_FALSE(dialog->closeButton()->iconParams().onPressed);
    QTest::keyClick(dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(sent[0].displayNameAr, std::nullopt);
    // The icon keeps the spelling the assignment came with, since no tile was clicked.
    EXPECT_EQ(sent[0].displayIcon, QStringLiteral("Finance"));
    EXPECT_FALSE(sent[0].resetToDefault);
    release.click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->isSaving());
    ASSERT_NE(hostToasts.current(), nullptr);
    EXPECT_TRUE(hostToasts.current()->message().contains(QStringLiteral("The server refused the change.")))
        << hostToasts.current()->message().toStdString();
    fail = false;
    dialog->saveButton()->click();
    release.click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(dialog->isVisible());
    // Deleted here because sent, fail and release are destroyed before host, and a dialog left to
    // host would outlive what its callback refers to.
    delete dialog;
}

TEST_F(WorkLaunchPage, TheAdministratorOpensItFromTheEnterpriseSidebar) {
    EnterpriseAdminModule::registerModule();
    EnterpriseFacilitiesRegistrar::registerPages();
    // A local, so the frame is destroyed before TearDown() resets the registries.
    EnterpriseAdminShell frame{EnterpriseAdminShellParams{}};
    frame.resize(1400, 860);
    frame.show();
    const QString entry = QStringLiteral("enterpriseNav:enterprise.facility.applications");
    // More than one button may carry a name, for instance while the sidebar rebuilds, so the first
    // visible one is taken.
    const auto visible = [&](const QString& name) -> QAbstractButton* {
        for (auto* button : frame.findChildren<QAbstractButton*>(name)) {
            if (button->isVisible()) return button;
        }
        return nullptr;
    };
    ASSERT_TRUE(waitUntil(
        [&] {
            // Each round either finds the entry or opens one collapsed group and answers false, so
            // that the next round looks at the rebuilt sidebar. The break matters because the
            // click may delete the buttons still in the list.
            if (visible(entry)) return true;
            for (auto* group : frame.findChildren<QAbstractButton*>()) {
                if (group->objectName().startsWith(QStringLiteral("enterpriseNavGroup:")) && group->isVisible() &&
                    !group->property("expanded").toBool()) {
                    group->click();  // the sidebar may rebuild: one group per round
                    break;
                }
            }
            return false;
        },
        std::chrono::seconds(10)));
    visible(entry)->click();
    FacilityWorkLaunchPolicyPage* page = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            // No configuration is awaited, as the sidebar opens the page without a facility and
            // the prompt is expected.
            return (page = frame.findChild<FacilityWorkLaunchPolicyPage*>()) && page->isVisible() && settled(*page) &&
                   !page->controller().facilities().empty();
        },
        std::chrono::seconds(10)));
    EXPECT_TRUE(page->showsPrompt());
    for (const QString& language : {QStringLiteral("en"), QStringLiteral("ar")}) {
        sandbox::testsupport::SignedInStandIn::useLanguage(language);
        QCoreApplication::processEvents();
        shot(&frame, QStringLiteral("in_frame_") + language);
    }
}

}  // namespace
}  // namespace nuvra::facilities
