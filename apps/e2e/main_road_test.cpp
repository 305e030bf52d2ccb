// Drives the compiled application inside the UI engine against the stand-in
// back end, as a person would, and keeps a screenshot of every step.

#include "apps/e2e/road_fixture.h"
#include "testing/demo_account_ids.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QGraphicsObject>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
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

namespace {

using namespace nuvra::e2e;

// Walks through the running program by finding widgets by object name, pressing them as a person
// would and waiting for the result to show. The class adds longer stretches of the road to the
// fixture, and the tests below string them together. Most waits are polls, because pages, dialogs
// and figures arrive after the click that asks for them. A fatal assertion leaves only the
// function it stands in, so callers ask HasFatalFailure() before going on. State carries over from
// step to step: the account, language, theme, password and created records left by one step are
// what the next one finds, so the order of the steps matters.
class MainRoad : public RoadFixture {
protected:
    // Opens the laboratory card from home, visits a catalog page, checks the
    // facility logo and goes home through the sidebar's home entry.
    void visitTheLaboratory(const char* language) {
        const QString suffix = QString::fromLatin1(language);
        openLaboratory();
        // A fatal assertion inside openLaboratory() returns from that method alone. Without this
        // check the visit would carry on against a shell that never opened and report misleading
        // follow-up failures.
        if (HasFatalFailure()) return;
        // Held in a QPointer because going home may destroy the shell. The pointer then reads
        // null, where a raw one would dangle in the wait at the end of this method.
        QPointer<QWidget> shell = waitFor("LaboratoryShell");
        ASSERT_NE(shell, nullptr);
        ASSERT_TRUE(laboratoryShows(QStringLiteral("platform.my_work")));
        auto* logo = waitFor("labFacilityLogo");
        ASSERT_NE(logo, nullptr);
        EXPECT_TRUE(logo->property("showsImage").toBool());
        // The Latin-1 bytes are a temporary that lives until the end of this statement, so the
        // pointer from constData() is good for the call but must not be kept. With the language
        // "ar" the name becomes lab_01_my_work_ar.
        screenshot(("lab_01_my_work_" + suffix).toLatin1().constData());
        auto* catalog = waitFor<QAbstractButton>("labNavItem:lab.catalog");
        ASSERT_NE(catalog, nullptr);
        catalog->click();
        ASSERT_TRUE(laboratoryShows(QStringLiteral("lab.catalog")));
        screenshot(("lab_02_catalog_" + suffix).toLatin1().constData());
        auto* myWork = waitFor<QAbstractButton>("labNavItem:platform.my_work");
        ASSERT_NE(myWork, nullptr);
        myWork->click();
        ASSERT_TRUE(laboratoryShows(QStringLiteral("platform.my_work")));
        auto* home = waitFor("labSidebarHome");
        ASSERT_NE(home, nullptr);
        // The entry is looked up as a plain QWidget, which has no click(), so a real mouse press
        // and release is sent to its middle.
        QTest::mouseClick(home, Qt::LeftButton, {}, home->rect().center());
        // Either outcome counts as having left the laboratory: the shell was destroyed, or it is
        // still alive but hidden. The null test must come first, since the second half
        // dereferences the pointer.
        ASSERT_TRUE(waitUntil([&] { return shell.isNull() || !shell->isVisible(); }, 10s));
        ASSERT_NE(waitFor("NuvraHomeLauncherScreen"), nullptr);
    }

    // Signs `email` in and opens its home tile of the application `appId` as far as the shell
    // `shellName` showing the page `pageName`; `homeShot` names a screenshot of home before the
    // tile is pressed, when given.
    void signInAndOpen(const QString& email, const char* appId, const char* shellName, const char* pageName,
                       const char* homeShot = nullptr) {
        // The caller must have the sign-in screen up. Each stage waits for its own landmark, from
        // sign-in through home and shell to page, so a failure names the stage that was not
        // reached.
        signInAs(email);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(reachHome());
        if (homeShot) screenshot(homeShot);
        openFromHome(appId, shellName);
        if (HasFatalFailure()) return;
        // The page gets a longer wait of 20 s, as it shows only once the shell has opened. Its
        // name is streamed into the message because the lookup alone would not say which page was
        // missing.
        ASSERT_NE(waitFor(pageName, 20s), nullptr) << pageName;
    }

    // The same for the next account, once the one in an education workspace has signed out.
    void signOutOfEducationAndOpenAs(const QString& email, const char* appId, const char* shellName, const char* pageName) {
        // The education shells have an avatar menu of their own, so its name is passed along. The
        // sign-in screen must be showing before signInAndOpen() starts to type into it.
        ASSERT_TRUE(chooseFromUserMenu(QStringLiteral("logout"), "educationAvatarMenu"));
        ASSERT_NE(waitFor("production_auth_screen"), nullptr);
        signInAndOpen(email, appId, shellName, pageName);
    }

    // The administrator invites teacher@ to the laboratory through the invitation wizard;
    // the teacher accepts in the home's invitation center; the administrator then finds
    // the invitation accepted, with its audit trail.
    void inviteTheTeacherWhoAccepts() {
        // Needs the sign-in screen at the start. It signs in three times, as administrator,
        // teacher and administrator again, and ends with the administrator still signed in and the
        // invitation drawer open, so a step added after it cannot assume home.
        signInAs(QString::fromLatin1(kDemoEmail));
        if (HasFatalFailure()) return;
        ASSERT_TRUE(reachHome());
        QPointer<QWidget> frame = openEnterpriseFrame();
        ASSERT_NE(frame, nullptr);
        openFrameEntry(QStringLiteral("enterprise.people"), QStringLiteral("enterprise.security.invitations"));
        if (HasFatalFailure()) return;
        ASSERT_NE(waitFor("EnterpriseInvitationsPage"), nullptr);
        auto* create = waitFor<QAbstractButton>("invitationsCreate");
        ASSERT_NE(create, nullptr);
        // The button can be on screen before it is enabled, and Qt ignores click() on a disabled
        // button. Without the wait the wizard might never open.
        ASSERT_TRUE(waitUntil([&] { return create->isEnabled(); }, 10s));
        create->click();
        ASSERT_NE(waitFor("invitationWizard"), nullptr);
        type(waitFor("invitationWizardEmail"), QStringLiteral("teacher@demo.nuvra.local"));
        // Looks the button up again for each step and waits until it is enabled, which covers
        // steps that must first check or load something. The lambda returns nothing because fatal
        // assertions need a void function; a failure in it ends the lambda, not the method around
        // it.
        const auto next = [&] {
            auto* button = waitFor<QAbstractButton>("nuvra_wizard_next");
            ASSERT_NE(button, nullptr);
            ASSERT_TRUE(waitUntil([&] { return button->isEnabled(); }, 10s));
            button->click();
        };
        next();
        // The wizard's second step is awaited through the registered name, so the next press
        // cannot fall on the email step while the address is still being looked up.
        ASSERT_NE(waitFor("invitationWizardRegisteredName", 10s), nullptr);
        next();
        chooseInDropdown("invitationWizardFacility",
                         {QStringLiteral("LAB-01"), QStringLiteral("المختبر المركزي"), QStringLiteral("Central Laboratory")});
        next();
        chooseInDropdown("invitationWizardRole");
        next();
        next();
        screenshotOf(waitFor("invitationWizard"), "13a_invitation_review");
        auto* submit = waitFor<QAbstractButton>("nuvra_wizard_submit");
        ASSERT_NE(submit, nullptr);
        submit->click();
        // Waits for an absence: a lookup that comes back null is the success here. The inner limit
        // is only 50 ms so that the outer loop can look again many times within its 10 s.
        ASSERT_TRUE(waitUntil([&] { return waitFor("invitationWizard", 50ms) == nullptr; }, 10s));
        screenshot("13b_invitation_sent");
        auto* homeEntry = waitFor("enterpriseSidebarHome");
        ASSERT_NE(homeEntry, nullptr);
        QTest::mouseClick(homeEntry, Qt::LeftButton, {}, homeEntry->rect().center());
        ASSERT_NE(waitFor("homeOrgTitle"), nullptr);
        ASSERT_TRUE(chooseFromUserMenu(QStringLiteral("logout")));
        ASSERT_NE(waitFor("production_auth_screen"), nullptr);

        // The teacher sees the invitation and accepts it.
        signInAs(QStringLiteral("teacher@demo.nuvra.local"));
        if (HasFatalFailure()) return;
        ASSERT_TRUE(reachHome());
        waitFor<QAbstractButton>("btnReviewAndAccept")->click();
        ASSERT_NE(waitFor("InvitationCenterScreen"), nullptr);
        // The part of the name after the colon differs between invitations, so the button is found
        // by its prefix. The QPointer lets the wait below notice that the list was rebuilt and the
        // button destroyed.
        QPointer<QAbstractButton> accept = waitForPrefix<QAbstractButton>("invitationAccept:");
        ASSERT_NE(accept, nullptr);
        screenshot("13c_teacher_invitation");
        accept->click();
        ASSERT_TRUE(waitUntil([&] { return accept.isNull() || !accept->isVisible(); }, 10s));
        // The invitation center may close by itself after the answer or stay open. It gets one
        // second to go, and back is sent only if it is still there, since otherwise the back would
        // act on home.
        if (waitFor("InvitationCenterScreen", 1s) != nullptr) sendBack();
        ASSERT_NE(waitFor("homeOrgTitle"), nullptr);
        ASSERT_TRUE(chooseFromUserMenu(QStringLiteral("logout")));
        ASSERT_NE(waitFor("production_auth_screen"), nullptr);

        // The administrator finds it accepted, with its audit trail.
        signInAs(QString::fromLatin1(kDemoEmail));
        if (HasFatalFailure()) return;
        ASSERT_TRUE(reachHome());
        // The first frame belonged to the administrator's earlier session, so the pointer is set
        // to the newly opened one.
        frame = openEnterpriseFrame();
        ASSERT_NE(frame, nullptr);
        openFrameEntry(QStringLiteral("enterprise.people"), QStringLiteral("enterprise.security.invitations"));
        if (HasFatalFailure()) return;
        // The accepted figure acts as a filter, and the search text narrows the list further. Both
        // are needed for the wait below, which accepts exactly one visible card.
        clickMiddleOf(waitFor("invitationsKpi:accepted"));
        type(waitFor("invitationsSearch"), QStringLiteral("teacher@"));
        auto* cards = waitFor<QAbstractButton>("view_mode_cards");
        ASSERT_NE(cards, nullptr);
        // The check below looks for widgets named invitationCard, so the list has to be in its
        // card view whatever view it opened in.
        cards->click();
        // Once the filters have applied, the teacher's card is the only one shown.
        const auto mentions = [](QWidget* widget, const QString& text) {
            // Only visible labels count, so a text left in a hidden part of the widget does not
            // pass for something the person can see.
            for (QLabel* label : widget->findChildren<QLabel*>()) {
                if (label->isVisible() && label->text().contains(text)) return true;
            }
            return false;
        };
        const QString teacher = QStringLiteral("teacher@demo.nuvra.local");
        QWidget* card = nullptr;
        ASSERT_TRUE(waitUntil(
            [&] {
                // The list is gathered anew on each pass, and card goes back to null unless
                // exactly one card is visible and it names the teacher. With two visible cards the
                // wait goes on even if one of them is the teacher's, because the filters have not
                // finished yet.
                QList<QWidget*> shown;
                for (QWidget* candidate : root()->findChildren<QWidget*>(QStringLiteral("invitationCard"))) {
                    if (candidate->isVisible()) shown << candidate;
                }
                card = shown.size() == 1 && mentions(shown.front(), teacher) ? shown.front() : nullptr;
                return card != nullptr;
            },
            10s))
            << [&] {
                   // Runs only when the assertion fails. It writes one line per card, starting
                   // with 1 for visible or 0 for hidden and followed by the card's label texts,
                   // for example 0:first|second, so the log shows what the filters had left.
                   QStringList texts;
                   for (QWidget* candidate : root()->findChildren<QWidget*>(QStringLiteral("invitationCard"))) {
                       QStringList labels;
                       for (QLabel* label : candidate->findChildren<QLabel*>()) labels << label->text();
                       texts << QString::number(candidate->isVisible()) + u':' + labels.join(u'|');
                   }
                   return texts.join(u'\n').toStdString();
               }();
        auto* details = card->findChild<QAbstractButton*>(QStringLiteral("invitationCardDetails"));
        ASSERT_NE(details, nullptr);
        details->click();
        // The drawer is made again when its invitation's audit arrives: looked up afresh each time.
        const bool shown = waitUntil(
            [&] {
                QWidget* drawer = waitFor("invitationDrawer", 50ms);
                QWidget* timeline = waitFor("invitationAuditTimeline", 50ms);
                // Both parts must agree in the same pass: the drawer has to name the teacher, and
                // the timeline inside the audit has to hold the acceptance. Either one alone could
                // be true while the audit is still on its way.
                return drawer != nullptr && timeline != nullptr && mentions(drawer, teacher) &&
                       mentions(timeline, QStringLiteral("INVITATION ACCEPTED"));
            },
            10s);
        // Taken before the result is asserted, so that a failing run also leaves a picture of the
        // drawer.
        screenshot("13d_invitation_accepted_audit");
        ASSERT_TRUE(shown) << "the drawer shows the teacher's invitation and its acceptance";
    }

    // Creates an organization from home's action, sees it on home, then
    // opens the demo organization's tree and departments in the frame.
    void createOrganizationAndVisitItsStructure() {
        // Starts on home and ends there. The organization created here stays, so later steps find
        // it on home beside the demo organization.
        auto* create = waitFor<QAbstractButton>("homeCreateOrganization");
        ASSERT_NE(create, nullptr);
        create->click();
        ASSERT_NE(waitFor("createOrganizationWizard"), nullptr);
        type(waitFor("lblOrganizationCode"), QStringLiteral("E2E-CLINIC"));
        type(waitFor("lblOrganizationName"), QStringLiteral("E2E Clinics"));
        screenshot("09c_create_organization");
        waitFor<QAbstractButton>("btnNext")->click();
        // The second step is passed with its fields left as they are; only the code and the name
        // from the first step are filled in. Waiting for this field makes sure the next press
        // falls on the second step.
        ASSERT_NE(waitFor("lblCrNumber"), nullptr);
        waitFor<QAbstractButton>("btnNext")->click();
        auto* finish = waitFor<QAbstractButton>("btnCreateOrganization");
        ASSERT_NE(finish, nullptr);
        screenshot("09d_create_organization_confirm");
        finish->click();

        // Home again, with the success toast and the new organization.
        ASSERT_NE(waitFor("NuvraHomeLauncherScreen"), nullptr);
        // The toast is recognised by its class name, taken from the meta object with its
        // namespaces. The search starts at the window rather than at root(), so it also finds a
        // toast laid over the application's root widget. A missing toast is recorded, but the road
        // goes on.
        EXPECT_TRUE(waitUntil(
            [&] {
                for (QWidget* w : root()->window()->findChildren<QWidget*>()) {
                    if (w->isVisible() &&
                        QLatin1String(w->metaObject()->className()) == QLatin1String("nuvra::design::NuvraToast"))
                        return true;
                }
                return false;
            },
            10s));
        // Home has one title for each organization, so all of them are looked through. The new one
        // may come only with a reload, hence the longer wait of 15 s.
        EXPECT_TRUE(waitUntil(
            [&] {
                for (QLabel* title : root()->findChildren<QLabel*>(QStringLiteral("homeOrgTitle"))) {
                    if (title->text() == QLatin1String("E2E Clinics")) return true;
                }
                return false;
            },
            15s));
        screenshot("09e_home_with_new_organization");

        // The frame's sidebar keeps its eight groups; the structure pages sit in the organization's own.
        QPointer<QWidget> frame = openEnterpriseFrame();
        ASSERT_NE(frame, nullptr);
        // Checks an absence, so the wait is kept to 200 ms: when all is well it runs to its end
        // every time.
        EXPECT_EQ(waitFor("enterpriseNavGroup:enterprise.organization", 200ms), nullptr);
        openFrameEntry(QStringLiteral("enterprise.core"), QStringLiteral("enterprise.organization.tree"));
        if (HasFatalFailure()) return;
        ASSERT_NE(waitFor("orgTree"), nullptr);
        screenshot("09f_organization_tree");
        openFrameEntry(QStringLiteral("enterprise.core"), QStringLiteral("enterprise.organization.departments"));
        if (HasFatalFailure()) return;
        ASSERT_NE(waitFor("orgStructureRow"), nullptr);
        screenshot("09g_organization_departments");
        // The people registry from its sidebar entry, with the demo organization's persons.
        openFrameEntry(QStringLiteral("enterprise.people"), QStringLiteral("enterprise.people.registry"));
        if (HasFatalFailure()) return;
        ASSERT_NE(waitFor("PersonRegistryScreen"), nullptr);
        // The registry can show its persons as a table or as cards. The table gets the long wait;
        // by the time that has run out the cards would be there too, so 100 ms is enough for them.
        QWidget* persons = waitFor("personRegistryTable", 10s);
        if (persons == nullptr) persons = waitFor("personRegistryCards", 100ms);
        screenshot("09h_people_registry");
        auto* error = waitFor<QLabel>("personRegistryError", 100ms);
        // Asserted only after the screenshot and the lookup of the error label, so that a failure
        // carries both the picture and the text the page itself showed.
        ASSERT_NE(persons, nullptr) << (error ? error->text().toStdString() : std::string("no error shown"));
        // The work groups of the organization's facilities.
        openFrameEntry(QStringLiteral("enterprise.facilities"), QStringLiteral("enterprise.facilities.work_groups"));
        if (HasFatalFailure()) return;
        ASSERT_NE(waitFor("work_groups_registry_screen"), nullptr);
        screenshot("09i_work_groups");
        // The tenant's notification administration, with the demo pipeline's dispatches.
        openFrameEntry(QStringLiteral("enterprise.assets"), QStringLiteral("enterprise.notifications.management"));
        if (HasFatalFailure()) return;
        ASSERT_NE(waitFor("notification_administration_page"), nullptr);
        // The cards' names end differently for each dispatch, so the pattern is anchored at the
        // start and matches any of them. One card is enough, and it need not be scrolled into
        // view.
        ASSERT_TRUE(waitUntil(
            [&] { return !root()->findChildren<QWidget*>(QRegularExpression(QStringLiteral("^dispatch_card_"))).isEmpty(); },
            10s));
        screenshot("09j_notification_administration");
        leaveFrameForHome(frame);
    }

    // The demo organization's facility registry in the frame: search, open
    // the laboratory, change its phone and save, and find it saved on return.
    void editAFacilityFromTheRegistry() {
        QPointer<QWidget> frame = openEnterpriseFrame();
        ASSERT_NE(frame, nullptr);
        openFrameEntry(QStringLiteral("enterprise.facilities"), QStringLiteral("enterprise.facilities.registry"));
        if (HasFatalFailure()) return;
        // Inside this method the name means this lambda, which hides the fixture method that
        // visitTheLaboratory() uses. It runs twice, before and after the phone is changed, and
        // must start on the registry page.
        const auto openLaboratory = [&] {
            auto* table = waitFor("facilityRegistryTable");
            ASSERT_NE(table, nullptr);
            auto* view = table->findChild<QTableView*>();
            ASSERT_NE(view, nullptr);
            // The order of the two row counts matters. More than one row shows that the full list
            // has loaded; only then does a fall to exactly one row show that the search has taken
            // effect.
            ASSERT_TRUE(waitUntil([&] { return view->model()->rowCount() > 1; }, 10s));
            type(waitFor("registrySearch"), QStringLiteral("LAB-01"));
            ASSERT_TRUE(waitUntil([&] { return view->isVisible() && view->model()->rowCount() == 1; }, 10s));
            screenshot("11a_facility_registry_search");
            // The columns: the check box, the code, the name.
            const QModelIndex name = view->model()->index(0, 2);
            // An item view takes its mouse events on the viewport, and visualRect() gives
            // coordinates of that viewport, so the click is sent there and not to the view.
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(name).center());
            ASSERT_TRUE(frameShows(QStringLiteral("enterprise.facilities.details")));
        };
        openLaboratory();
        if (HasFatalFailure()) return;
        auto* tabs = waitFor<QTabWidget>("facilityDetailsTabs");
        ASSERT_NE(tabs, nullptr);
        // Tabs count from 0, so this is the second one. It must be chosen first, because waitFor()
        // looks for widgets that are showing and the phone field is on this tab.
        tabs->setCurrentIndex(1);
        auto* phone = waitFor("facilityPhone")->findChild<QLineEdit*>();
        ASSERT_NE(phone, nullptr);
        // With the old number selected, the first typed character replaces it; otherwise the new
        // number would be added to the old.
        phone->selectAll();
        QTest::keyClicks(phone, QStringLiteral("+964 780 111 2233"));
        auto* save = waitFor<QAbstractButton>("btnSaveContact");
        ASSERT_NE(save, nullptr);
        save->click();
        // An enabled button is taken as the sign that the page is ready again. The proof that the
        // phone was stored comes later, when the facility is opened afresh from the registry.
        ASSERT_TRUE(waitUntil([&] { return save->isEnabled(); }, 10s));
        screenshot("11b_facility_details_saved");

        // Back in the registry, the laboratory opens with the saved phone.
        auto* registry = waitFor<QAbstractButton>("enterpriseNav:enterprise.facilities.registry");
        ASSERT_NE(registry, nullptr);
        registry->click();
        ASSERT_TRUE(frameShows(QStringLiteral("enterprise.facilities.registry")));
        openLaboratory();
        if (HasFatalFailure()) return;
        waitFor<QTabWidget>("facilityDetailsTabs")->setCurrentIndex(1);
        // The field is looked up again, because opening the details a second time may have built a
        // new page. A difference here is recorded without ending the method, so the export is
        // still tried.
        EXPECT_EQ(waitFor("facilityPhone")->findChild<QLineEdit*>()->text(), QStringLiteral("+964 780 111 2233"));

        // Two facilities checked in the table and exported.
        waitFor<QAbstractButton>("enterpriseNav:enterprise.facilities.registry")->click();
        ASSERT_TRUE(frameShows(QStringLiteral("enterprise.facilities.registry")));
        auto* table = waitFor("facilityRegistryTable");
        ASSERT_NE(table, nullptr);
        auto* view = table->findChild<QTableView*>();
        // The search from before must no longer apply, as two rows are about to be checked and the
        // filtered list had only one.
        ASSERT_TRUE(waitUntil([&] { return view->isVisible() && view->model()->rowCount() > 1; }, 10s));
        // Column 0 holds the check box. A click in column 2, the name, is what opened the details
        // earlier, so the column decides between selecting and leaving the page.
        for (int row : {0, 1}) {
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(row, 0)).center());
        }
        auto* exportButton = waitFor<QAbstractButton>("registryExportSelected", 5s);
        ASSERT_NE(exportButton, nullptr);
        screenshot("11c_facility_registry_selected");
        exportButton->click();
        QPlainTextEdit* exported = nullptr;
        ASSERT_TRUE(waitUntil(
            [&] {
                // The dialog is known only by being visible and holding a plain text field. A
                // visible dialog without one leaves exported null, and the search goes on.
                for (auto* dialog : root()->window()->findChildren<QDialog*>()) {
                    if (dialog->isVisible()) exported = dialog->findChild<QPlainTextEdit*>();
                }
                return exported != nullptr;
            },
            5s));
        // The quoted key appears once for each exported facility, so two occurrences mean that
        // both checked rows are in the text and no others. The whole text is printed when the
        // count differs.
        EXPECT_EQ(exported->toPlainText().count(QStringLiteral("\"facility_code\"")), 2) << exported->toPlainText().toStdString();
        screenshot("11d_facility_export");
        // The text field's window is the dialog around it. It is closed here so that it does not
        // stand over the frame when the method goes home.
        qobject_cast<QDialog*>(exported->window())->accept();

        leaveFrameForHome(frame);
    }

    // The chart item named `name`, scrolled into view and clicked as a person would.
    bool clickChartItem(QGraphicsView* chart, const QString& name) {
        // This method returns a bool, so it cannot use fatal assertions; it reports false and
        // leaves the assertion to its caller. The result of the wait is not needed, since item
        // stays null when nothing was found.
        QGraphicsObject* item = nullptr;
        waitUntil(
            [&] {
                chart->viewport()->repaint();  // the chart lays its cards out when it paints
                for (QGraphicsItem* candidate : chart->scene()->items()) {
                    // Only graphics objects carry an object name. For the other items in the scene
                    // toGraphicsObject() gives null, and they are passed over.
                    if (auto* object = candidate->toGraphicsObject(); object && object->objectName() == name) item = object;
                }
                return item != nullptr;
            },
            10s);
        if (item == nullptr) return false;
        // The view must be scrolled before the position is worked out, because mapFromScene()
        // depends on the current scroll. In the other order the click would land where the item
        // used to be.
        chart->centerOn(item);
        QTest::mouseClick(chart->viewport(), Qt::LeftButton, {}, chart->mapFromScene(item->sceneBoundingRect().center()));
        return true;
    }

    // The units of the laboratory in the frame: from the chart the administrator adds a unit
    // under a department, moves it under another, and deletes it.
    void reorganizeTheLaboratoryUnits() {
        // The chart puts a unit's id at the end of its widgets' names: tree_node_card_ for the
        // card and tree_add_btn_, tree_move_btn_ and tree_delete_btn_ for its buttons. With these
        // two ids the test can address the departments without reading their captions.
        const QString department = QStringLiteral("6f1c2a10-0000-4000-8000-000000007103");
        const QString otherDepartment = QStringLiteral("6f1c2a10-0000-4000-8000-000000007104");
        QPointer<QWidget> frame = openEnterpriseFrame();
        ASSERT_NE(frame, nullptr);
        openFrameEntry(QStringLiteral("enterprise.facilities"), QStringLiteral("enterprise.facilities.nodes"));
        if (HasFatalFailure()) return;
        QWidget* selector = waitFor("orgNodeFacilitySelector");
        ASSERT_NE(selector, nullptr);
        auto* facility = selector->findChild<QComboBox*>();
        ASSERT_NE(facility, nullptr);
        // The box fills after the page shows. findData() gives -1 until the laboratory is among
        // the entries, so the index is read only once the wait has succeeded.
        ASSERT_TRUE(
            waitUntil([&] { return facility->findData(QStringLiteral("6f1c2a10-0000-4000-8000-000000000100")) >= 0; }, 10s));
        const int laboratory = facility->findData(QStringLiteral("6f1c2a10-0000-4000-8000-000000000100"));
        // setCurrentIndex() changes the box but does not send activated, which Qt keeps for a
        // choice made by the user. It is therefore sent by hand, and only if the laboratory was
        // not already the current entry.
        if (facility->currentIndex() != laboratory) {
            facility->setCurrentIndex(laboratory);
            emit facility->activated(laboratory);
        }
        auto* chart = waitFor<QGraphicsView>("interactiveOrgChartView");
        ASSERT_NE(chart, nullptr);
        // Reads the ids of the units now in the chart from their cards' names. The prefix
        // tree_node_card_ has 15 characters, so mid(15) leaves just the id; a change to the prefix
        // needs a change to that number.
        const auto cardIds = [&] {
            QSet<QString> ids;
            for (QGraphicsItem* item : chart->scene()->items()) {
                auto* object = item->toGraphicsObject();
                if (object && object->objectName().startsWith(QLatin1String("tree_node_card_")))
                    ids.insert(object->objectName().mid(15));
            }
            return ids;
        };
        screenshot("11e_org_chart");
        ASSERT_TRUE(clickChartItem(chart, QStringLiteral("tree_add_btn_") + department));

        // The form opens under the department; a code and a name create the unit.
        auto* form = waitFor<QDialog>("facility_node_form_dialog");
        ASSERT_NE(form, nullptr);
        // The interface does not tell the id of a new unit, so the ids are noted before the form
        // is sent and compared afterwards. Taken any later, the set could already hold the new
        // unit.
        const QSet<QString> before = cardIds();
        type(waitFor("node_form_code_input"), QStringLiteral("QA-E2E"));
        type(waitFor("node_form_name_input"), QStringLiteral("Calibration Records"));
        screenshotOf(form, "11f_org_unit_form");
        QPointer<QDialog> closing(form);
        clickMiddleOf(waitFor("node_form_submit_button"));
        ASSERT_TRUE(waitUntil([&] { return closing.isNull() || !closing->isVisible(); }, 10s));
        QString created;
        ASSERT_TRUE(waitUntil(
            [&] {
                chart->viewport()->repaint();
                // The new unit is the id that was not there before: with departments A and B noted
                // earlier and A, B and C found now, created becomes C. The repaint comes first
                // because the cards are laid out during painting.
                for (const QString& id : cardIds())
                    if (!before.contains(id)) created = id;
                return !created.isEmpty();
            },
            10s));
        screenshot("11g_org_chart_with_new_unit");

        // Moved under the other department.
        ASSERT_TRUE(clickChartItem(chart, QStringLiteral("tree_move_btn_") + created));
        auto* move = waitFor<QDialog>("facility_node_move_dialog");
        ASSERT_NE(move, nullptr);
        auto* target = waitFor<QComboBox>("move_target_parent_dropdown");
        ASSERT_NE(target, nullptr);
        // Makes sure the other department is offered as a target. An index of -1 would clear the
        // choice in the box instead of selecting a parent.
        ASSERT_GE(target->findData(otherDepartment), 0);
        target->setCurrentIndex(target->findData(otherDepartment));
        screenshotOf(move, "11h_org_unit_move");
        QPointer<QDialog> moving(move);
        clickMiddleOf(waitFor("move_node_confirm_button"));
        ASSERT_TRUE(waitUntil([&] { return moving.isNull() || !moving->isVisible(); }, 10s));

        // Deleted after the confirmation; its card goes.
        ASSERT_TRUE(clickChartItem(chart, QStringLiteral("tree_delete_btn_") + created));
        // The question is a window of its own, over the main window.
        QWidget* confirm = nullptr;
        ASSERT_TRUE(waitUntil(
            [&] {
                // Several buttons of this name may exist, for instance from a question that has
                // been closed, so only a visible one is taken.
                for (QWidget* candidate : root()->window()->findChildren<QWidget*>(QStringLiteral("nuvra_confirmation_confirm")))
                    if (candidate->isVisible()) confirm = candidate;
                return confirm != nullptr;
            },
            10s));
        screenshotOf(confirm, "11i_org_unit_delete_question");
        clickMiddleOf(confirm);
        ASSERT_TRUE(waitUntil(
            [&] {
                chart->viewport()->repaint();
                // The second condition guards against a chart that is empty while it reloads:
                // there the deleted card would be missing too. With the department present, the
                // absence of the unit means that it was really removed.
                return !cardIds().contains(created) && cardIds().contains(department);
            },
            10s));
        screenshot("11j_org_chart_after_delete");

        leaveFrameForHome(frame);
    }

    // Creates a facility in the demo organization from home's action, then
    // finds it on home, in the facility registry and in the facility switcher.
    void createAFacilityFromHome() {
        const QString name = QStringLiteral("E2E Field Station");
        // The demo organization's card holds the enterprise application.
        QAbstractButton* create = nullptr;
        // Each organization may have its own button for a new facility. The loop climbs from the
        // enterprise tile until an ancestor contains such a button, so the nearest one, in the
        // same organization's card, is taken. If the tile is missing the loop does not run and
        // create stays null.
        for (QWidget* at = waitFor<QAbstractButton>("btnOpenApp:6f1c2a10-0000-4000-8000-000000002002"); at && !create;
             at = at->parentWidget()) {
            create = at->findChild<QAbstractButton*>(QStringLiteral("btnCreateFacility"));
        }
        ASSERT_NE(create, nullptr);
        create->click();
        ASSERT_NE(waitFor("createFacilityWizardPage"), nullptr);
        type(waitFor("wizardFacilityCode"), QStringLiteral("E2E-FS-01"));
        type(waitFor("wizardFacilityName"), name);
        type(waitFor("wizardFacilityOwner"), QStringLiteral("Ministry of Works"));
        screenshot("14a_create_facility");
        // The same button serves each step of the wizard and is looked up only once. It is pressed
        // three times: to reach the type step, to reach the review and to create the facility.
        auto* primary = waitFor<QAbstractButton>("wizardPrimary");
        ASSERT_NE(primary, nullptr);
        primary->click();
        ASSERT_NE(waitFor("wizardStepTypeAndCategory"), nullptr);
        // The type field may come after the step itself has shown, so it is awaited. Nothing is
        // chosen in it, so the wizard goes on with what the step offers.
        ASSERT_TRUE(waitUntil([&] { return waitFor("wizardFacilityType", 50ms) != nullptr; }, 10s));
        primary->click();
        // The typed name in the review shows both that the step has changed and that the entry was
        // carried over. Until then the last press must not happen.
        ASSERT_TRUE(waitUntil([&] { return labelReading(waitFor("wizardStepReview", 50ms), name) != nullptr; }, 10s));
        screenshot("14b_create_facility_review");
        primary->click();

        // Home again with the refreshed context: the organization's card lists it.
        ASSERT_TRUE(waitUntil([&] { return labelReading(waitFor("NuvraHomeLauncherScreen", 50ms), name) != nullptr; }, 20s));
        // The name can be found while home is still fading in. qWait() keeps the event loop
        // running, so the fade finishes before the picture is taken.
        QTest::qWait(600);  // the screens' cross-fade
        screenshot("14c_home_with_new_facility");

        QPointer<QWidget> frame = openEnterpriseFrame();
        ASSERT_NE(frame, nullptr);
        openFrameEntry(QStringLiteral("enterprise.facilities"), QStringLiteral("enterprise.facilities.registry"));
        if (HasFatalFailure()) return;
        auto* table = waitFor("facilityRegistryTable");
        ASSERT_NE(table, nullptr);
        auto* view = table->findChild<QTableView*>();
        ASSERT_NE(view, nullptr);
        type(waitFor("registrySearch"), QStringLiteral("E2E-FS"));
        // One row alone is not enough: column 2 must also read the new name, so a single row left
        // from another moment of loading does not pass.
        ASSERT_TRUE(waitUntil(
            [&] { return view->isVisible() && view->model()->rowCount() == 1 && view->model()->index(0, 2).data() == name; },
            10s));
        screenshot("14d_registry_with_new_facility");
        leaveFrameForHome(frame);
        if (HasFatalFailure()) return;

        // The method is called by its name through the meta object, so the compiler does not check
        // it. invokeMethod() returns false if root() has no such method taking a QString, and the
        // assertion then catches a renaming.
        ASSERT_TRUE(QMetaObject::invokeMethod(root(), "navigateToRoute", Q_ARG(QString, QStringLiteral("/facility/switcher"))));
        QLabel* listed = nullptr;
        ASSERT_TRUE(
            waitUntil([&] { return (listed = labelReading(waitFor("FacilitySwitcherScreen", 50ms), name)) != nullptr; }, 10s));
        screenshot("14e_switcher_with_new_facility");
        QAbstractButton* choose = nullptr;
        // Climbs from the label with the facility's name until an ancestor holds a select button.
        // Starting at the label ties the button to this facility, where a search from the screen
        // could give another one's.
        for (QWidget* at = listed; at && !choose; at = at->parentWidget()) {
            for (QAbstractButton* button : at->findChildren<QAbstractButton*>()) {
                if (button->objectName().startsWith(QLatin1String("facilitySelect:"))) choose = button;
            }
        }
        ASSERT_NE(choose, nullptr);
        choose->click();
        ASSERT_NE(waitFor("homeOrgTitle"), nullptr);
    }

    // The own profile from the avatar menu: the administrator edits the address, uploads a
    // picture that home then shows, ends a seeded session, changes the password and signs in
    // with it, then chooses dark and 115 %.
    void workOnTheOwnProfile() {
        // Starts and ends on home with the same administrator signed in. Appearance is put back at
        // the end, but the address, the picture and the new password stay for the rest of the
        // test.
        ASSERT_TRUE(chooseFromUserMenu(QStringLiteral("profile")));
        QWidget* profile = waitFor("userProfileSettingsScreen");
        ASSERT_NE(profile, nullptr);
        auto* tabs = waitFor<QTabWidget>("profileTabs");
        // On the second tab, so not on screen: found without waiting for it to show.
        auto* governorate = profile->findChild<QLineEdit*>(QStringLiteral("profileGovernorate"));
        ASSERT_NE(governorate, nullptr);
        // Text in this field shows that the stored profile has arrived. The edits below wait for
        // it so that they start from a filled form.
        EXPECT_TRUE(waitUntil([&] { return !governorate->text().isEmpty(); }, 10s));
        screenshot("11k_own_profile");

        // The address.
        auto* street = profile->findChild<QLineEdit*>(QStringLiteral("profileStreetAddress"));
        // Puts the tab that holds the field in front before anything is typed. The widgets of this
        // screen are found through the profile itself, since waitFor() would not see those on a
        // tab that is not showing.
        showTabOf(tabs, street);
        if (HasFatalFailure()) return;
        type(street, QStringLiteral("Street 14, House 7"));
        auto* saveAddress = waitFor("profileSaveAddress");
        // The same condition is awaited on both sides of the click with different meanings: here
        // that the edit has made saving possible, afterwards that the button is ready again.
        ASSERT_TRUE(waitUntil([&] { return saveAddress->isEnabled(); }, 5s));
        clickMiddleOf(saveAddress);
        ASSERT_TRUE(waitUntil([&] { return saveAddress->isEnabled(); }, 10s));
        screenshot("11l_own_profile_address_saved");

        // A picture, chosen in the file dialog.
        const QString picturePath = data.filePath(QStringLiteral("me.png"));
        // The picture is made on the spot, 64 by 64 pixels in one colour, and written to disk
        // before the dialog opens, so that the file exists when it is selected.
        QImage picture(64, 64, QImage::Format_RGB32);
        picture.fill(QColor(0x2E, 0x7D, 0x32));
        ASSERT_TRUE(picture.save(picturePath));
        auto* changeAvatar = profile->findChild<QWidget*>(QStringLiteral("profileChangeAvatar"));
        showTabOf(tabs, changeAvatar);
        if (HasFatalFailure()) return;
        clickMiddleOf(changeAvatar);
        QFileDialog* chooser = nullptr;
        ASSERT_TRUE(waitUntil(
            [&] {
                // The chooser is sought in two places, among the application's top-level windows
                // and among the children of the main window, so it is found whichever way the
                // screen opened it.
                for (QWidget* window : QApplication::topLevelWidgets())
                    if (auto* dialog = qobject_cast<QFileDialog*>(window); dialog && dialog->isVisible()) chooser = dialog;
                for (auto* dialog : root()->window()->findChildren<QFileDialog*>())
                    if (dialog->isVisible()) chooser = dialog;
                return chooser != nullptr;
            },
            10s));
        chooser->selectFile(picturePath);
        // accept() is virtual, so the call through the base class still runs the file dialog's own
        // version, which takes over the selected file.
        static_cast<QDialog*>(chooser)->accept();  // public on QDialog
        auto* avatar = waitFor("profileAvatar");
        ASSERT_NE(avatar, nullptr);
        ASSERT_TRUE(waitUntil([&] { return avatar->property("showsImage").toBool(); }, 10s));
        screenshot("11m_own_profile_picture");

        // One of the seeded sessions ends.
        auto* devices = profile->findChild<QWidget*>(QStringLiteral("profileDevicesStack"));
        showTabOf(tabs, devices);
        if (HasFatalFailure()) return;
        // Gathers the buttons anew at each call, because ending a session changes the list and
        // earlier pointers may no longer be good. Hidden buttons are left out so that the count
        // matches what is on screen.
        const auto revokeButtons = [&] {
            QList<QWidget*> shown;
            for (QWidget* button : profile->findChildren<QWidget*>(QStringLiteral("profileRevokeSession")))
                if (button->isVisible()) shown << button;
            return shown;
        };
        ASSERT_TRUE(waitUntil([&] { return !revokeButtons().isEmpty(); }, 10s));
        const qsizetype sessions = revokeButtons().size();
        screenshot("11n_own_profile_devices");
        clickMiddleOf(revokeButtons().front());
        // Compares with the count from before the click, so the number of seeded sessions does not
        // matter: if three could be ended, two must remain.
        ASSERT_TRUE(waitUntil([&] { return revokeButtons().size() == sessions - 1; }, 10s));

        // A new password.
        adminPassword = randomPassword();
        auto* oldPassword = profile->findChild<QLineEdit*>(QStringLiteral("profileOldPassword"));
        showTabOf(tabs, oldPassword);
        if (HasFatalFailure()) return;
        type(oldPassword, password);
        type(profile->findChild<QLineEdit*>(QStringLiteral("profileNewPassword")), adminPassword);
        type(profile->findChild<QLineEdit*>(QStringLiteral("profileConfirmPassword")), adminPassword);
        clickMiddleOf(waitFor("profileChangePassword"));
        ASSERT_TRUE(waitUntil([&] { return oldPassword->text().isEmpty(); }, 10s)) << "the fields clear once it is changed";

        // Dark and 115 %.
        auto* appearance = profile->findChild<QWidget*>(QStringLiteral("profileAppearanceTab"));
        showTabOf(tabs, appearance);
        if (HasFatalFailure()) return;
        QRadioButton* dark = nullptr;
        // The caption holds the English word in brackets, so this part can be matched whichever
        // language the interface is in.
        for (auto* radio : appearance->findChildren<QRadioButton*>())
            if (radio->text().contains(QLatin1String("(Dark)"))) dark = radio;
        ASSERT_NE(dark, nullptr);
        // Remembered for two checks: that 115 % really enlarges the font, and that 100 % brings
        // this very size back.
        const double fontBefore = QApplication::font().pointSizeF();
        dark->click();
        // Lightness runs from 0 to 255. Below 100 counts as dark and above 160 as light; the gap
        // between them keeps a shade in the middle from passing as either.
        EXPECT_TRUE(waitUntil([&] { return root()->palette().color(QPalette::Window).lightness() < 100; }, 10s));
        auto* scale = waitFor<QSlider>("appearanceFontScale");
        ASSERT_NE(scale, nullptr);
        scale->setValue(115);
        // Asks for more than a tenth of growth, which leaves room for rounding: 10 points become
        // about 11.5 at 115 %, above the limit of 11.
        EXPECT_TRUE(waitUntil([&] { return QApplication::font().pointSizeF() > fontBefore * 1.1; }, 10s))
            << QApplication::font().pointSizeF() << " after " << fontBefore;
        screenshot("11o_own_profile_dark_115");

        // Home shows the picture at once, in the dark and larger.
        auto* back = waitFor<QAbstractButton>("profileBackButton");
        ASSERT_NE(back, nullptr);
        back->click();
        ASSERT_NE(waitFor("NuvraHomeLauncherScreen"), nullptr);
        ASSERT_TRUE(waitUntil(
            [&] {
                for (QWidget* shown : root()->findChildren<QWidget*>(QStringLiteral("homeHeroAvatar")))
                    if (shown->isVisible() && shown->property("showsImage").toBool()) return true;
                return false;
            },
            10s))
            << "home shows the uploaded picture";
        screenshot("11p_home_with_picture_dark_115");

        // The new password signs in.
        ASSERT_TRUE(chooseFromUserMenu(QStringLiteral("logout")));
        ASSERT_NE(waitFor("production_auth_screen"), nullptr);
        signInAs(QString::fromLatin1(kDemoEmail));
        if (HasFatalFailure()) return;
        ASSERT_TRUE(reachHome());
        screenshot("11q_signed_in_with_new_password");

        // Back to light and the usual size for the rest of the road.
        ASSERT_TRUE(chooseFromUserMenu(QStringLiteral("profile")));
        // The earlier profile screen was left and its session ended, so the tabs and the
        // appearance page are looked up again and not reused.
        tabs = waitFor<QTabWidget>("profileTabs");
        appearance = waitFor("userProfileSettingsScreen")->findChild<QWidget*>(QStringLiteral("profileAppearanceTab"));
        showTabOf(tabs, appearance);
        if (HasFatalFailure()) return;
        for (auto* radio : appearance->findChildren<QRadioButton*>())
            if (radio->text().contains(QLatin1String("(Light)"))) radio->click();
        waitFor<QSlider>("appearanceFontScale")->setValue(100);
        EXPECT_TRUE(waitUntil([&] { return root()->palette().color(QPalette::Window).lightness() > 160; }, 10s));
        // The scale counts from the original size, not from the enlarged one, so 100 must lead
        // back to the remembered font. The small tolerance allows for floating-point rounding.
        EXPECT_TRUE(waitUntil([&] { return qAbs(QApplication::font().pointSizeF() - fontBefore) < 0.01; }, 10s));
        waitFor<QAbstractButton>("profileBackButton")->click();
        ASSERT_NE(waitFor("NuvraHomeLauncherScreen"), nullptr);
    }
};

// Run in a process of its own (see CMakeLists.txt).
TEST_F(MainRoad, ALaboratoryAccountLaunchesTheLaboratoryAndGoesHome) {
    // The laboratory is visited twice in this test, first in Arabic and then in English. The
    // language code at the end of the screenshot names keeps the second visit's pictures apart
    // from the first's.
    useArtifacts("laboratory");
    startClient();
    type(waitFor("auth_login_email"), QStringLiteral("lab.admin@demo.nuvra.local"));
    type(waitFor("auth_login_password"), password);
    auto* login = waitFor<QAbstractButton>("auth_login_button");
    ASSERT_NE(login, nullptr);
    login->click();

    // One facility: home at once, in Arabic first.
    ASSERT_NE(waitFor("NuvraHomeLauncherScreen"), nullptr);
    visitTheLaboratory("ar");
    if (HasFatalFailure()) return;
    ASSERT_TRUE(chooseLanguage("en"));
    // The turn of the layout shows that the new language has been applied. The second visit waits
    // for it so that its screenshots are not taken halfway.
    ASSERT_TRUE(waitUntil([] { return QGuiApplication::layoutDirection() == Qt::LeftToRight; }, 10s));
    visitTheLaboratory("en");
    if (HasFatalFailure()) return;

    // Signing out from inside the shell ends the session.
    openLaboratory();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(chooseFromUserMenu(QStringLiteral("logout"), "labUserMenu"));
    ASSERT_NE(waitFor("production_auth_screen"), nullptr);
    screenshot("lab_03_signed_out");
}

// Run in a process of its own with a private keyring (see CMakeLists.txt): the education
// runtimes keep their keys in the system keyring.
TEST_F(MainRoad, EducationAccountsLaunchTheirWorkspacesFromHome) {
    // Three accounts follow one another in the same process: teacher, student and department head.
    // Each must sign out before the next begins, which also shows that nothing of the earlier
    // workspace stands in the way.
    useArtifacts("education/e2e");
    startClient();

    // The teacher's tile opens the teaching workspace on the courses page.
    signInAndOpen(nuvra::testing::demo_ids::emails::teacher, "6f1c2a10-0000-4000-8000-000000002004", "teacher_shell",
                  "teacher_sessions_page", "01_teacher_home");
    if (HasFatalFailure()) return;
    // A loaded section card with its start panel, and no load error.
    ASSERT_NE(waitFor("start_panel"), nullptr);
    // Asked only after the start panel has shown, so the page has had time to load. A null result
    // is the good case, and the 500 ms are then spent in full.
    EXPECT_EQ(waitFor("load_error", 500ms), nullptr);
    screenshot("02_teacher_courses");

    // The student's tile opens the attendance workspace: the student's card and the open session.
    signOutOfEducationAndOpenAs(QStringLiteral("student@demo.nuvra.local"), "6f1c2a10-0000-4000-8000-000000002005",
                                "student_shell", "student_attendance_page");
    if (HasFatalFailure()) return;
    auto* name = waitFor<QLabel>("student_name");
    ASSERT_NE(name, nullptr);
    EXPECT_FALSE(name->text().isEmpty());
    ASSERT_NE(waitFor("session_card"), nullptr);
    EXPECT_NE(waitFor("enter_code"), nullptr);
    EXPECT_EQ(waitFor("load_error", 500ms), nullptr);
    screenshot("03_student_attendance");

    // The department head's tile opens the department on the overview of the managed
    // department, filled with the stand-in's figures for its active term.
    signOutOfEducationAndOpenAs(QStringLiteral("department.head@demo.nuvra.local"), "6f1c2a10-0000-4000-8000-000000002003",
                                "department_shell", "dept_command_center");
    if (HasFatalFailure()) return;
    EXPECT_EQ(waitFor("load_error", 500ms), nullptr);
    // The figure is polled because the page shows before its numbers arrive. The tile is looked up
    // on each pass, so it may be rebuilt in between.
    ASSERT_TRUE(waitUntil([&] { return labelReading(waitFor("dept_kpi_1", 50ms), QStringLiteral("30")) != nullptr; }, 10s))
        << "thirty demo students";
    EXPECT_NE(labelReading(waitFor("dept_kpi_3"), QStringLiteral("9 / 6")), nullptr) << "nine groups, six sections";
    auto* facilityName = waitFor<QLabel>("dept_facility_name");
    ASSERT_NE(facilityName, nullptr);
    EXPECT_EQ(facilityName->text(), QStringLiteral("قسم هندسة الحاسوب")) << "the department's own name";
    ASSERT_NE(waitFor("dept_live_card"), nullptr);
    screenshot("04_department_overview");

    // Last term has no sections: the fresh overview reads zero of them.
    chooseInDropdown("dept_term_selector", {QStringLiteral("2025-2")});
    if (HasFatalFailure()) return;
    // The third tile reads groups, then sections. Changing the term takes the sections from 6 to 0
    // while the 9 groups stay, which tells a real change of term from an overview that is merely
    // empty.
    ASSERT_TRUE(waitUntil([&] { return labelReading(waitFor("dept_kpi_3", 50ms), QStringLiteral("9 / 0")) != nullptr; }, 10s));
    screenshot("05_department_past_term");

    // The head's second department: a fresh overview under its own name and crumb, with
    // its own term and groups and nothing of the first.
    const QString secondDepartment = QStringLiteral("قسم هندسة العمارة");
    // The QPointer becomes null only when the page is destroyed. The wait below asks for that, so
    // an overview refilled in place would not pass; the new department needs a page of its own.
    const QPointer<QWidget> firstOverview = waitFor("dept_command_center");
    chooseInDropdown("dept_facility_selector", {secondDepartment});
    if (HasFatalFailure()) return;
    ASSERT_TRUE(waitUntil(
        [&] {
            auto* name = waitFor<QLabel>("dept_facility_name", 50ms);
            // The three conditions belong together: the old page is gone, a new name label is
            // there, and it names the second department. Only then do the figures below belong to
            // the new page.
            return firstOverview.isNull() && name != nullptr && name->text() == secondDepartment;
        },
        20s))
        << "a fresh page for the other department";
    ASSERT_TRUE(waitUntil([&] { return labelReading(waitFor("dept_kpi_3", 50ms), QStringLiteral("3 / 0")) != nullptr; }, 10s))
        << "three groups and no sections";
    // Read without polling, since the group figure awaited just before shows that the overview has
    // been filled.
    EXPECT_NE(labelReading(waitFor("dept_kpi_1"), QStringLiteral("0")), nullptr) << "no students yet";
    EXPECT_EQ(waitFor("dept_live_card", 500ms), nullptr) << "no session runs there";
    bool crumbNamesIt = false;
    // Goes through every crumb, as the trail has several, and compares the accessible name rather
    // than the drawn text. Hidden crumbs are left out because the earlier page may have had its
    // own.
    for (QWidget* crumb : root()->findChildren<QWidget*>(QStringLiteral("nuvra_breadcrumb_item")))
        crumbNamesIt = crumbNamesIt || (crumb->isVisible() && crumb->accessibleName() == secondDepartment);
    EXPECT_TRUE(crumbNamesIt) << "the facility crumb follows the switch";
    auto* terms = waitFor("dept_term_selector");
    ASSERT_NE(terms, nullptr);
    ASSERT_NE(terms->findChild<QComboBox*>(), nullptr);
    EXPECT_EQ(terms->findChild<QComboBox*>()->count(), 1) << "only that department's term";
    screenshot("06_department_second_facility");
    ASSERT_TRUE(chooseFromUserMenu(QStringLiteral("logout"), "educationAvatarMenu"));
    ASSERT_NE(waitFor("production_auth_screen"), nullptr);
}

TEST_F(MainRoad, SignInAndWorkOnTheHomeScreen) {
    startClient();
    // Confirms that the fixture started the real application frame before anything is looked up
    // inside it.
    ASSERT_EQ(root()->objectName(), QStringLiteral("nuvra_app_scaffold"));

    // Sign in with the demo account.
    auto* email = waitFor("auth_login_email");
    ASSERT_NE(email, nullptr);
    screenshot("01_sign_in");
    type(email, QString::fromLatin1(kDemoEmail));
    type(waitFor("auth_login_password"), password);
    auto* login = waitFor<QAbstractButton>("auth_login_button");
    ASSERT_NE(login, nullptr);
    login->click();

    // The administrator belongs to several facilities: the switcher comes first.
    ASSERT_NE(waitFor("FacilitySwitcherScreen"), nullptr);
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    screenshot("02_facility_switcher");
    // Any facility will do here, so the first one with this prefix is taken without tying the test
    // to an id.
    auto* select = waitForPrefix<QAbstractButton>("facilitySelect:");
    ASSERT_NE(select, nullptr);
    select->click();

    // Home in Arabic.
    ASSERT_NE(waitFor("NuvraHomeLauncherScreen"), nullptr);
    ASSERT_NE(waitFor("homeOrgTitle"), nullptr);
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    screenshot("03_home_arabic");

    // Switch to English: the same screen turns left to right and retranslates.
    const QPointer<QWidget> arabicHome = waitFor("NuvraHomeLauncherScreen");
    // The widget and its Arabic text are both remembered. After the switch the same widget must
    // hold a different text, which tells a retranslation in place from a screen that was built
    // again.
    auto* sectionTitle = waitFor<QLabel>("sectionOrganizations");
    ASSERT_NE(sectionTitle, nullptr);
    const QString arabicTitle = sectionTitle->text();
    ASSERT_TRUE(chooseLanguage("en"));
    ASSERT_TRUE(waitUntil([] { return QGuiApplication::layoutDirection() == Qt::LeftToRight; }, 10s));
    ASSERT_NE(waitFor("homeOrgTitle"), nullptr);
    EXPECT_EQ(waitFor("NuvraHomeLauncherScreen"), arabicHome.data());
    EXPECT_EQ(waitFor<QLabel>("sectionOrganizations"), sectionTitle);
    EXPECT_NE(sectionTitle->text(), arabicTitle) << "retranslated in place";
    screenshot("04_home_english");

    // Dark mode.
    ASSERT_GT(root()->palette().color(QPalette::Window).lightness(), 160);
    ASSERT_TRUE(chooseFromUserMenu(QStringLiteral("theme")));
    EXPECT_TRUE(waitUntil([&] { return root()->palette().color(QPalette::Window).lightness() < 100; }, 10s))
        << root()->palette().color(QPalette::Window).name().toStdString();
    ASSERT_NE(waitFor("homeOrgTitle"), nullptr);
    EXPECT_EQ(waitFor("NuvraHomeLauncherScreen"), arabicHome.data()) << "restyled in place";
    screenshot("05_home_dark");

    // A full page opened by route goes over the live home screen; back returns to it.
    nuvra::PlatformRoutingService::registerRoutedPage(QStringLiteral("platform.notifications"), [](QWidget*, const QVariantMap&) {
        // A bare page takes the place of the one behind this route, so the check covers only the
        // routing and does not depend on what the notifications page shows.
        auto* page = new QWidget;
        page->setObjectName(QStringLiteral("e2e_full_page"));
        auto* layout = new QVBoxLayout(page);
        layout->addWidget(new QLineEdit(page));
        return page;
    });
    const QPointer<QWidget> home = waitFor("NuvraHomeLauncherScreen");
    ASSERT_NE(home, nullptr);
    // The flag is shared because two sides use it: the watcher sets it when the navigation ends,
    // and the test reads it. Shared ownership keeps it alive whichever of them finishes last.
    auto closed = std::make_shared<bool>(false);
    auto opening = nuvra::PlatformRoutingService::navigateTo(home, QStringLiteral("/notifications"));
    auto watching = noteWhenDone(std::move(opening), closed);
    ASSERT_NE(waitFor("e2e_full_page"), nullptr);
    // Home must be hidden but not destroyed. That is why its pointer is compared after the way
    // back: the same object has to return, with its state kept.
    EXPECT_FALSE(home->isVisible());
    screenshot("05b_full_page");
    sendBack();
    // The navigation is finished only when the page has been left, not when it opens. The flag
    // turning true after the back shows that the caller gets control again.
    ASSERT_TRUE(waitUntil([&] { return *closed; }, 10s));
    EXPECT_EQ(waitFor("NuvraHomeLauncherScreen"), home.data());
    EXPECT_EQ(waitFor("e2e_full_page", 100ms), nullptr);

    // Accept the pending invitation: a new facility joins the home screen.
    auto* review = waitFor<QAbstractButton>("btnReviewAndAccept");
    ASSERT_NE(review, nullptr);
    review->click();
    ASSERT_NE(waitFor("InvitationCenterScreen"), nullptr);
    QPointer<QAbstractButton> accept = waitForPrefix<QAbstractButton>("invitationAccept:");
    ASSERT_NE(accept, nullptr);
    screenshot("06_invitations");
    accept->click();
    ASSERT_TRUE(waitUntil([&] { return accept.isNull() || !accept->isVisible(); }, 10s));
    if (waitFor("InvitationCenterScreen", 1s) != nullptr) sendBack();
    ASSERT_NE(waitFor("NuvraHomeLauncherScreen"), nullptr);
    ASSERT_NE(waitFor("homeOrgTitle"), nullptr);
    // The home screen reloads after the answer; the banner goes with the invitation.
    EXPECT_TRUE(waitUntil([&] { return waitFor("btnReviewAndAccept", 50ms) == nullptr; }, 10s));
    screenshot("07_invitation_accepted");

    // Launch enterprise administration: its frame opens on the dashboard;
    // home through the sidebar's home entry.
    const auto visitEnterpriseFrame = [&](const char* frameShot, const char* homeShot) {
        // Needs home on screen and returns there, so it can run once in each language. Being a
        // void lambda it may use fatal assertions, but they end only the lambda, and the test
        // checks for failure after each call.
        QPointer<QAbstractButton> open = waitFor<QAbstractButton>("btnOpenApp:6f1c2a10-0000-4000-8000-000000002002");
        ASSERT_NE(open, nullptr);
        open->click();
        QPointer<QWidget> frame = waitFor("EnterpriseAdminShell");
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(waitUntil(
            [&] {
                // The frame is tested first on each pass, because it could be destroyed while the
                // loop waits. The status is compared as text, exactly as the property gives it.
                return frame &&
                       frame->property("contextStatus").toString() == QLatin1String("EnterpriseShellContextStatus.ready");
            },
            20s));
        ASSERT_NE(waitFor("EnterpriseAdminSidebar"), nullptr);
        ASSERT_NE(waitFor("enterpriseNavGroup:enterprise.core"), nullptr);
        QWidget* content = waitFor("enterpriseShellContent");
        ASSERT_NE(content, nullptr);
        EXPECT_TRUE(waitUntil(
            [&] {
                // Only the direct children of the content area are pages; a deeper search could
                // meet the same property further inside. The key is matched in part, since it may
                // hold more than the page's name.
                for (QWidget* child : content->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                    if (child->property("enterprisePageKey").toString().contains(QLatin1String("enterprise.dashboard")))
                        return true;
                }
                return false;
            },
            10s));
        screenshot(frameShot);

        leaveFrameForHome(frame);
        if (HasFatalFailure()) return;
        ASSERT_NE(waitFor("homeOrgTitle"), nullptr);
        screenshot(homeShot);
    };
    visitEnterpriseFrame("08_enterprise_frame", "09_back_home");
    if (HasFatalFailure()) return;
    // Once more in Arabic, right to left.
    ASSERT_TRUE(chooseLanguage("ar"));
    ASSERT_TRUE(waitUntil([] { return QGuiApplication::layoutDirection() == Qt::RightToLeft; }, 10s));
    visitEnterpriseFrame("09a_enterprise_frame_arabic", "09b_back_home_arabic");
    if (HasFatalFailure()) return;

    // Each of the following calls starts on home and returns there, which is what lets them follow
    // one another. Failure is checked after each, since the next would otherwise start from an
    // unknown screen.
    createOrganizationAndVisitItsStructure();
    if (HasFatalFailure()) return;

    editAFacilityFromTheRegistry();
    if (HasFatalFailure()) return;

    reorganizeTheLaboratoryUnits();
    if (HasFatalFailure()) return;

    workOnTheOwnProfile();
    if (HasFatalFailure()) return;

    // Comes after the profile step, so light and the usual size are back, and the administrator is
    // already in a session opened with the new password.
    createAFacilityFromHome();
    if (HasFatalFailure()) return;

    // Log out: back to the sign-in screen.
    ASSERT_TRUE(chooseFromUserMenu(QStringLiteral("logout")));
    ASSERT_NE(waitFor("production_auth_screen"), nullptr);
    screenshot("10_signed_out");

    // Another person signs in on the same running program.
    type(waitFor("auth_login_email"), QStringLiteral("lab.admin@demo.nuvra.local"));
    // The shared password still works here: only the administrator's was changed in
    // workOnTheOwnProfile().
    type(waitFor("auth_login_password"), password);
    waitFor<QAbstractButton>("auth_login_button")->click();
    ASSERT_NE(waitFor("NuvraHomeLauncherScreen"), nullptr);
    // The laboratory tile shows that home was built for the new account and not left from the
    // administrator.
    ASSERT_NE(waitFor<QAbstractButton>("btnOpenApp:6f1c2a10-0000-4000-8000-000000002001"), nullptr);
    screenshot("12_second_person_home");
    ASSERT_TRUE(chooseFromUserMenu(QStringLiteral("logout")));
    ASSERT_NE(waitFor("production_auth_screen"), nullptr);

    // A student opens the own profile from the avatar menu too.
    signInAs(QStringLiteral("student@demo.nuvra.local"));
    if (HasFatalFailure()) return;
    ASSERT_TRUE(reachHome());
    ASSERT_TRUE(chooseFromUserMenu(QStringLiteral("profile")));
    QWidget* studentProfile = waitFor("userProfileSettingsScreen");
    ASSERT_NE(studentProfile, nullptr);
    // On the picture tab, so not on screen: found without waiting for it to show.
    auto* studentName = studentProfile->findChild<QLabel*>(QStringLiteral("profileAvatarName"));
    ASSERT_NE(studentName, nullptr);
    EXPECT_TRUE(waitUntil([&] { return studentName->text() == QLatin1String("Demo Student"); }, 10s))
        << studentName->text().toStdString();
    screenshot("12a_student_profile");
    waitFor<QAbstractButton>("profileBackButton")->click();
    ASSERT_NE(waitFor("NuvraHomeLauncherScreen"), nullptr);

    // The student's workspace is the education road's (it needs a keyring).
    ASSERT_TRUE(chooseFromUserMenu(QStringLiteral("logout")));
    ASSERT_NE(waitFor("production_auth_screen"), nullptr);

    // Kept for the end because it does not return to home. It also relies on the password saved in
    // the fixture when the administrator signs in again.
    inviteTheTeacherWhoAccepts();
}

}  // namespace
