// The contact-us form through the compiled application against the stand-in
// back end: the laboratory technician opens it from the home avatar menu,
// chooses a type and a severity, writes the ticket, attaches a picture through
// the file dialog and submits; the thanks name the ticket's number and the
// form gives way to home. The stand-in's own store is then read back: the
// ticket under that number, its reporter from the token, and the picture's
// bytes as they were on disk. The same form opens inside the laboratory from
// its top bar's menu, and for the administrator inside the enterprise frame.
// Neither account is offered the administrators' desk, and a desk built
// under the technician's context refuses, as the stand-in does. The platform
// administrator then finds the technician's ticket by its number, takes it in
// hand (the counts follow), saves notes, opens its picture in the lightbox and
// deletes it after confirming; each step is read back through the desk or the
// stand-in's store.

#include "apps/common/scaffold/page_host.h"
#include "apps/e2e/road_fixture.h"
#include "platform/common/json.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/dialogs/nuvra_confirmation_dialog.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/network/http_exception.h"
#include "platform/routing/service/quillon_home.h"
#include "platform/support/presentation/admin_support_tickets_screen.h"
#include "platform/support/presentation/support_form_rules.h"
#include "platform/support/presentation/support_image_lightbox.h"
#include "platform/support/presentation/support_ticket_detail_panel.h"

#include <QListView>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <functional>

namespace {

using namespace nuvra::e2e;

constexpr char kTechnician[] = "lab.technician@demo.nuvra.local";
constexpr char kPlatformAdministrator[] = "platform.admin@demo.nuvra.local";

class SupportRoad : public RoadFixture {
protected:
    SupportRoad() : RoadFixture("support/e2e") {}

    // Whether the user menu `menuName` opens lists the entry; the menu closes again.
    bool userMenuOffers(const QString& value, const char* menuName) {
        auto* avatar = waitFor<QAbstractButton>(menuName, 10s);
        if (avatar == nullptr) return false;
        avatar->click();
        QMenu* menu = nullptr;
        waitUntil(
            [&] {
                for (QMenu* candidate : root()->window()->findChildren<QMenu*>()) {
                    if (candidate->isVisible()) menu = candidate;
                }
                return menu != nullptr;
            },
            5s);
        if (menu == nullptr) return false;
        bool offered = false;
        for (QAction* entry : menu->actions()) offered |= entry->objectName() == QStringLiteral("nuvra_user_menu_") + value;
        menu->hide();
        return offered;
    }

    // The stand-in's database, read only, as it stands.
    QSqlDatabase openStore(const QString& connection) {
        QSqlDatabase store = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        store.setDatabaseName(data.filePath(QStringLiteral("sandbox.sqlite")));
        store.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        store.open();
        return store;
    }

    // Runs `read` over the stand-in's store under its own connection, closed and removed after.
    void readStore(const QString& connection, const std::function<void(QSqlDatabase&)>& read) {
        {
            QSqlDatabase store = openStore(connection);
            ASSERT_TRUE(store.isOpen());
            read(store);
            store.close();
        }
        QSqlDatabase::removeDatabase(connection);
    }

    // Runs `sql` with the ticket's number bound; whether it ran.
    static bool runForTicket(QSqlQuery& query, const QString& sql, const QString& number) {
        query.prepare(sql);
        query.addBindValue(number);
        return query.exec();
    }

    QString pill(QWidget* desk, const char* key) {
        auto* box = desk->findChild<QWidget*>(QStringLiteral("support_stat_") + QLatin1String(key));
        auto* count = box ? box->findChild<QLabel*>(QStringLiteral("support_stat_count")) : nullptr;
        return count ? count->text() : QString();
    }

    QString toastText() {
        auto* toast = shownAnywhere<nuvra::design::NuvraToast>("");
        return toast ? toast->message() : QString();
    }

    // The lightbox of the open ticket's picture `attachmentId`, opened from its tile's zoom once it has loaded.
    void openLightbox(nuvra::AdminSupportTicketsScreen* desk, const QString& attachmentId,
                      QPointer<nuvra::SupportImageLightbox>& box) {
        QWidget* pictureTile = desk->findChild<QWidget*>(QStringLiteral("support_tile_") + attachmentId);
        ASSERT_NE(pictureTile, nullptr);
        auto* zoom = pictureTile->findChild<QAbstractButton*>(QStringLiteral("btn_support_tile_zoom"));
        ASSERT_NE(zoom, nullptr);
        zoom->click();
        ASSERT_TRUE(
            waitUntil([&] { return (box = root()->window()->findChild<nuvra::SupportImageLightbox*>()) != nullptr; }, 5s));
        ASSERT_TRUE(waitUntil([&] { return !box->isLoading(); }, 15s));
    }

    // The technician's ticket, searched by its number and opened in the panel.
    void findAndOpen(nuvra::AdminSupportTicketsScreen* desk, const QString& number) {
        auto* search = desk->findChild<nuvra::design::NuvraTextField*>(QStringLiteral("support_search"));
        ASSERT_NE(search, nullptr);
        type(search, number);
        QTest::keyClick(search->lineEdit(), Qt::Key_Return);
        ASSERT_TRUE(waitUntil(
            [&] { return !desk->isLoading() && desk->tickets().size() == 1 && desk->tickets()[0].ticketNumber == number; }, 15s))
            << desk->tickets().size();
        QListView* list = desk->ticketList();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, 0)).center());
        ASSERT_TRUE(waitUntil([&] { return desk->selectedTicket() && desk->selectedTicket()->ticketNumber == number; }, 5s));
    }
};

TEST_F(SupportRoad, ATechnicianFilesATicketWithAPictureFromTheHomeMenu) {
    startClient();
    reachHomeInEnglishAs(QString::fromLatin1(kTechnician));
    if (HasFatalFailure()) return;
    QPointer<QWidget> home = waitFor("NuvraHomeLauncherScreen");
    ASSERT_NE(home, nullptr);
    auto* host = qobject_cast<nuvra::PageHost*>(home->parentWidget());
    ASSERT_NE(host, nullptr);
    const QString homeRoute = host->route();

    // The technician is offered no desk; one built under that context refuses and
    // loads nothing, and the stand-in refuses the account too.
    EXPECT_FALSE(userMenuOffers(QStringLiteral("admin_support_tickets"), "homeUserMenu"));
    EXPECT_TRUE(userMenuOffers(QStringLiteral("contact_support"), "homeUserMenu"));
    {
        nuvra::AdminSupportTicketsScreen refused;
        EXPECT_TRUE(refused.showsRefusal());
        EXPECT_EQ(refused.ticketList(), nullptr) << "nothing of the tickets is loaded";
        std::optional<int> status;
        try {
            nuvra::testing::runTask(nuvra::SupportTicketService(nuvra::PlatformApiClient()).getAdminTickets(QString()));
        } catch (const nuvra::HttpException& error) {
            status = error.statusCode();
        }
        EXPECT_EQ(status, 403);
    }

    ASSERT_TRUE(chooseFromUserMenu(QStringLiteral("contact_support")));
    QPointer<QWidget> form = waitFor("support_ticket_create_screen");
    ASSERT_NE(form, nullptr);
    ASSERT_NE(waitFor("support_top_bar"), nullptr) << "from home the form is a page of its own";
    auto* title = waitFor<QLabel>("support_header_title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), QStringLiteral("Contact Us / Support & Feedback"));

    clickMiddleOf(waitFor("support_type_SUGGESTION"));
    clickMiddleOf(waitFor("support_severity_HIGH"));
    type(waitFor("support_title"), QStringLiteral("Export of the daily report"));
    auto* description = waitFor("support_description")->findChild<QPlainTextEdit*>();
    ASSERT_NE(description, nullptr);
    description->setFocus();
    QTest::keyClicks(description, QStringLiteral("The export button does nothing on the results page."));

    const QString picture = data.filePath(QStringLiteral("export-shot.png"));
    QImage image(48, 32, QImage::Format_RGB32);
    image.fill(QColor(0x1E, 0x88, 0xE5));
    ASSERT_TRUE(image.save(picture));
    QFile file(picture);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray pictureBytes = file.readAll();
    clickMiddleOf(waitFor("btn_support_attach"));
    answerFileDialog(picture);
    if (HasFatalFailure()) return;
    ASSERT_NE(waitFor("support_tile_0"), nullptr) << "the picture shows as a tile";
    screenshot("01_form_filled");

    clickMiddleOf(waitFor("btn_support_submit"));
    QString thanks;
    ASSERT_TRUE(waitUntil(
        [&] {
            auto* toast = shownAnywhere<nuvra::design::NuvraToast>("");
            if (toast != nullptr) thanks = toast->message();
            return thanks.startsWith(QStringLiteral("تم إرسال بلاغك بنجاح برقم: "));
        },
        20s))
        << thanks.toStdString();
    const QRegularExpressionMatch number = QRegularExpression(QStringLiteral("SUP-\\d{4}-\\d{4}")).match(thanks);
    ASSERT_TRUE(number.hasMatch()) << thanks.toStdString();
    ASSERT_TRUE(waitUntil([&] { return form.isNull() || !form->isVisible(); }, 10s)) << "the form gives way";
    ASSERT_TRUE(waitUntil([&] { return home && home->isVisible(); }, 10s)) << "back on home";
    screenshot("02_back_home_with_thanks");

    // The stand-in's store, read as it stands.
    readStore(QStringLiteral("support_road"), [&](QSqlDatabase& store) {
        QSqlQuery ticket(store);
        ASSERT_TRUE(runForTicket(ticket, QStringLiteral("SELECT id, document FROM support_tickets WHERE ticket_number = ?"),
                                 number.captured(0)));
        ASSERT_TRUE(ticket.next()) << number.captured(0).toStdString();
        const Json document = Json::parse(ticket.value(1).toString().toStdString());
        EXPECT_EQ(document["ticket_type"], "SUGGESTION");
        EXPECT_EQ(document["severity"], "HIGH");
        EXPECT_EQ(document["title"], "Export of the daily report");
        EXPECT_EQ(document["description"], "The export button does nothing on the results page.");
        EXPECT_EQ(document["user_email"], kTechnician);
        EXPECT_EQ(document["page_route"], homeRoute.isEmpty() ? std::string("Mobile / Desktop") : homeRoute.toStdString());
        EXPECT_EQ(document["client_meta"]["platform"], "linux");
        EXPECT_EQ(document["client_meta"]["is_web"], false);
        QSqlQuery files(store);
        files.prepare(QStringLiteral("SELECT file_name, content_type, content FROM support_attachments WHERE ticket_id = ?"));
        files.addBindValue(ticket.value(0));
        ASSERT_TRUE(files.exec());
        ASSERT_TRUE(files.next());
        EXPECT_EQ(files.value(0).toString(), QStringLiteral("export-shot.png"));
        EXPECT_EQ(files.value(1).toString(), QStringLiteral("image/png"));
        EXPECT_EQ(files.value(2).toByteArray(), pictureBytes);
        EXPECT_FALSE(files.next()) << "one file went with the ticket";
    });
    if (HasFatalFailure()) return;

    // Inside the laboratory the top bar's menu shows the form in the shell, without a bar of its own.
    openLaboratory();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(chooseFromUserMenu(QStringLiteral("contact_support"), "labUserMenu"));
    ASSERT_TRUE(laboratoryShows(QStringLiteral("platform.support.create")));
    ASSERT_NE(waitFor("support_ticket_create_screen"), nullptr);
    EXPECT_EQ(waitFor("support_top_bar", 500ms), nullptr) << "embedded in the shell";
    screenshot("03_in_the_laboratory");

    // The administrator reaches it from the enterprise frame's menu.
    ASSERT_TRUE(chooseFromUserMenu(QStringLiteral("logout"), "labUserMenu"));
    ASSERT_NE(waitFor("production_auth_screen"), nullptr);
    signInAs(QString::fromLatin1(kDemoEmail));
    if (HasFatalFailure()) return;
    // Signing out forgets the launched workspace: the next account starts at home.
    ASSERT_TRUE(reachHome());
    QPointer<QWidget> frame = openEnterpriseFrame();
    ASSERT_FALSE(frame.isNull());
    ASSERT_TRUE(chooseFromUserMenu(QStringLiteral("contact_support"), "enterpriseUserMenu"));
    ASSERT_TRUE(frameShows(QStringLiteral("platform.support.create")));
    ASSERT_NE(waitFor("support_ticket_create_screen"), nullptr);
    screenshot("05_in_the_enterprise_frame");
    EXPECT_FALSE(userMenuOffers(QStringLiteral("admin_support_tickets"), "enterpriseUserMenu"))
        << "the organization's administrator is no platform superuser";

    // The platform administrator works the ticket from the home menu's desk.
    ASSERT_TRUE(chooseFromUserMenu(QStringLiteral("logout"), "enterpriseUserMenu"));
    ASSERT_NE(waitFor("production_auth_screen"), nullptr);
    signInAs(QString::fromLatin1(kPlatformAdministrator));
    if (HasFatalFailure()) return;
    ASSERT_TRUE(reachHome());
    ASSERT_TRUE(chooseFromUserMenu(QStringLiteral("admin_support_tickets")));
    QPointer<nuvra::AdminSupportTicketsScreen> desk = waitFor<nuvra::AdminSupportTicketsScreen>("admin_support_tickets_screen");
    ASSERT_FALSE(desk.isNull());
    ASSERT_TRUE(waitUntil([&] { return !desk->showsRefusal() && !desk->isLoading(); }, 15s));
    EXPECT_GT(desk->tickets().size(), 1u) << "every ticket of the platform, the demo ones too";
    const QString pendingBefore = pill(desk, "pending");
    const QString inProgressBefore = pill(desk, "in_progress");
    screenshot("06_desk");

    findAndOpen(desk, number.captured(0));
    if (HasFatalFailure()) return;
    EXPECT_EQ(desk->selectedTicket()->userEmail, QString::fromLatin1(kTechnician));
    chooseInDropdown("support_status_dropdown", {QStringLiteral("قيد المتابعة")});
    ASSERT_TRUE(waitUntil([&] { return toastText() == QStringLiteral("تم تغيير حالة التذكرة إلى: قيد المتابعة"); }, 15s))
        << toastText().toStdString();
    ASSERT_TRUE(waitUntil(
        [&] {
            return pill(desk, "pending").toInt() == pendingBefore.toInt() - 1 &&
                   pill(desk, "in_progress").toInt() == inProgressBefore.toInt() + 1;
        },
        15s))
        << pill(desk, "pending").toStdString() << " " << pill(desk, "in_progress").toStdString();

    const QString notes = QStringLiteral("Reproduced; the fix ships with the next build.");
    QPlainTextEdit* notesField = desk->detailPanel()->notesField()->textEdit();
    notesField->setFocus();
    notesField->clear();
    QTest::keyClicks(notesField, notes);
    clickMiddleOf(waitFor("btn_support_save_notes"));
    ASSERT_TRUE(waitUntil([&] { return toastText() == QStringLiteral("تم حفظ ملاحظات الإدارة بنجاح"); }, 15s));

    // Read back: reloaded from the stand-in and opened again.
    clickMiddleOf(waitFor("btn_support_desk_refresh"));
    ASSERT_TRUE(waitUntil([&] { return !desk->isLoading(); }, 15s));
    findAndOpen(desk, number.captured(0));
    if (HasFatalFailure()) return;
    EXPECT_EQ(desk->selectedTicket()->status, nuvra::SupportTicketStatus::inProgress);
    EXPECT_EQ(desk->selectedTicket()->adminNotes, notes);
    EXPECT_EQ(desk->detailPanel()->notesField()->textEdit()->toPlainText(), notes);
    ASSERT_EQ(desk->selectedTicket()->attachments.size(), 1u);
    screenshot("07_ticket_in_hand");

    QPointer<nuvra::SupportImageLightbox> box;
    openLightbox(desk, desk->selectedTicket()->attachments[0].id, box);
    if (HasFatalFailure()) return;
    EXPECT_FALSE(box->hasFailed()) << "the picture loads from its signed address, without credentials";
    screenshotOf(box, "08_picture_in_the_lightbox");
    box->closeButton()->click();
    ASSERT_TRUE(waitUntil([&] { return box.isNull() || !box->isVisible(); }, 5s));

    clickMiddleOf(waitFor("btn_support_delete"));
    auto* confirm = waitAnywhere<nuvra::design::NuvraConfirmationDialog>("");
    ASSERT_NE(confirm, nullptr);
    screenshotOf(confirm, "09_deletion_confirmation");
    confirm->confirmButton()->click();
    ASSERT_TRUE(waitUntil([&] { return toastText() == QStringLiteral("تم حذف البلاغ وملفاته نهائياً من السيرفر."); }, 15s));
    EXPECT_FALSE(desk->selectedTicket().has_value()) << "the panel closed";
    EXPECT_TRUE(desk->tickets().empty());

    // Gone from the desk after a reload, and from the stand-in's store with its file.
    clickMiddleOf(waitFor("btn_support_desk_refresh"));
    ASSERT_TRUE(waitUntil([&] { return !desk->isLoading(); }, 15s));
    EXPECT_TRUE(desk->tickets().empty());
    screenshot("10_deleted");
    readStore(QStringLiteral("support_road_deleted"), [&](QSqlDatabase& store) {
        QSqlQuery ticket(store);
        ASSERT_TRUE(runForTicket(ticket, QStringLiteral("SELECT COUNT(*) FROM support_tickets WHERE ticket_number = ?"),
                                 number.captured(0)) &&
                    ticket.next());
        EXPECT_EQ(ticket.value(0).toInt(), 0);
        QSqlQuery files(store);
        ASSERT_TRUE(files.exec(QStringLiteral("SELECT COUNT(*) FROM support_attachments WHERE file_name = 'export-shot.png'")));
        ASSERT_TRUE(files.next());
        EXPECT_EQ(files.value(0).toInt(), 0);
    });
}

// A program is not a ticket's file: the form names it and why before anything is sent, and the
// stand-in, asked past the form, refuses it with the same reason, which the form shows as it is.
TEST_F(SupportRoad, AProgramIsRefusedWithItsReasonShown) {
    startClient();
    reachHomeInEnglishAs(QString::fromLatin1(kTechnician));
    if (HasFatalFailure()) return;
    ASSERT_TRUE(chooseFromUserMenu(QStringLiteral("contact_support")));
    ASSERT_NE(waitFor("support_ticket_create_screen"), nullptr);
    const QString program = data.filePath(QStringLiteral("setup.exe"));
    QFile file(program);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("MZ\x90\x00 not a picture");
    file.close();
    clickMiddleOf(waitFor("btn_support_attach"));
    answerFileDialog(program);
    if (HasFatalFailure()) return;
    const QString reason =
        QStringLiteral("The file setup.exe is not of an allowed type (png, jpg, jpeg, webp, pdf, mp3, m4a, wav, webm).");
    ASSERT_TRUE(waitUntil([&] { return toastText() == QStringLiteral("تعذر اختيار الملفات: ") + reason; }, 10s))
        << toastText().toStdString();
    EXPECT_EQ(waitFor("support_tile_0", 1s), nullptr) << "the program is not attached";
    screenshot("11_program_refused_by_the_form");

    // The stand-in's own refusal, through the client's connection, and the text the form makes of it.
    nuvra::CreateSupportTicketCommand command;
    command.title = QStringLiteral("Installer");
    command.description = QStringLiteral("The installer is attached here.");
    std::exception_ptr refusal;
    try {
        nuvra::testing::runTask(nuvra::SupportTicketService(nuvra::PlatformApiClient())
                                    .submitTicket({{QStringLiteral("setup.exe"), QByteArray("MZ\x90\x00")}}, command));
    } catch (...) {
        refusal = std::current_exception();
    }
    ASSERT_TRUE(refusal);
    try {
        std::rethrow_exception(refusal);
    } catch (const nuvra::HttpException& refused) {
        EXPECT_EQ(refused.statusCode(), 415);
    } catch (...) {
        ADD_FAILURE() << "not a refusal of the stand-in";
    }
    EXPECT_EQ(nuvra::support_form::refusalText(refusal, false), reason);
}

// Addresses signed for three seconds: after they expire the desk reads the ticket again and the
// picture still opens in the lightbox.
class ShortLivedAddressRoad : public SupportRoad {
protected:
    void SetUp() override {
        standInArguments = {QStringLiteral("--attachment-url-seconds"), QStringLiteral("3")};
        SupportRoad::SetUp();
    }
};

TEST_F(ShortLivedAddressRoad, AnExpiredPictureAddressIsRenewedAndThePictureOpens) {
    startClient();
    reachHomeInEnglishAs(QString::fromLatin1(kPlatformAdministrator));
    if (HasFatalFailure()) return;
    ASSERT_TRUE(chooseFromUserMenu(QStringLiteral("admin_support_tickets")));
    QPointer<nuvra::AdminSupportTicketsScreen> desk = waitFor<nuvra::AdminSupportTicketsScreen>("admin_support_tickets_screen");
    ASSERT_FALSE(desk.isNull());
    ASSERT_TRUE(waitUntil([&] { return !desk->showsRefusal() && !desk->isLoading(); }, 15s));
    QString number;
    for (const nuvra::SupportTicketDTO& ticket : desk->tickets()) {
        if (!ticket.attachments.empty()) number = ticket.ticketNumber;
    }
    ASSERT_FALSE(number.isEmpty()) << "a demo ticket carries files";
    findAndOpen(desk, number);
    if (HasFatalFailure()) return;
    const nuvra::SupportTicketAttachmentDTO picture = desk->selectedTicket()->attachments[0];
    ASSERT_TRUE(picture.contentType.startsWith(QLatin1String("image/"))) << picture.contentType.toStdString();
    const QString firstAddress = picture.viewUrl;

    QTest::qWait(4500);  // past the address's three seconds
    QPointer<nuvra::SupportImageLightbox> box;
    openLightbox(desk, picture.id, box);
    if (HasFatalFailure()) return;
    EXPECT_FALSE(box->hasFailed()) << "the picture loads under its renewed address";
    screenshotOf(box, "12_picture_after_its_address_expired");
    ASSERT_TRUE(desk->selectedTicket().has_value());
    EXPECT_NE(desk->selectedTicket()->attachments[0].viewUrl, firstAddress) << "the ticket was read again";
    box->closeButton()->click();
}

}  // namespace
