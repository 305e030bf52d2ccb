// The contact-us form through the compiled application against the stand-in
// back end: the laboratory technician opens it from the home avatar menu,
// chooses a type and a severity, writes the ticket, attaches a picture through
// the file dialog and submits; the thanks name the ticket's number and the
// form gives way to home. The stand-in's own store is then read back: the
// ticket under that number, its reporter from the token, and the picture's
// bytes as they were on disk. The same form opens inside the laboratory from
// its top bar's menu, and for the administrator inside the enterprise frame.

#include "apps/common/scaffold/page_host.h"
#include "apps/e2e/road_fixture.h"
#include "platform/common/json.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/routing/service/quillon_home.h"

#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

using namespace nuvra::e2e;

constexpr char kTechnician[] = "lab.technician@demo.nuvra.local";

class SupportRoad : public RoadFixture {
protected:
    void SetUp() override {
        RoadFixture::SetUp();
        useArtifacts("support/e2e");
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
    {
        QSqlDatabase store = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("support_road"));
        store.setDatabaseName(data.filePath(QStringLiteral("sandbox.sqlite")));
        store.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        ASSERT_TRUE(store.open());
        QSqlQuery ticket(store);
        ticket.prepare(QStringLiteral("SELECT id, document FROM support_tickets WHERE ticket_number = ?"));
        ticket.addBindValue(number.captured(0));
        ASSERT_TRUE(ticket.exec());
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
        store.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("support_road"));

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
}

}  // namespace
