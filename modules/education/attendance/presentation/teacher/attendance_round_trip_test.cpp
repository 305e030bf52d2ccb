// A teacher and a student against one stand-in with short slots: the session
// the teacher starts on the courses page is checked into with the code and the
// QR its live page paints, and the live page shows the student present.

#include "modules/education/attendance/data/attendance_client_error.h"
#include "modules/education/attendance/data/evidence_display.h"
#include "modules/education/attendance/presentation/attendance_qr_image.h"
#include "modules/education/attendance/presentation/education_text.h"
#include "modules/education/attendance/presentation/education_widget_test_support.h"
#include "modules/education/attendance/presentation/student/student_stand_in_test_support.h"
#include "modules/education/attendance/presentation/teacher/teacher_live_page.h"
#include "modules/education/attendance/presentation/teacher/teacher_pages_test_support.h"
#include "modules/education/attendance/presentation/teacher/teacher_sessions_page.h"
#include "modules/education/attendance/presentation/teacher/teacher_shell.h"
#include "modules/education/attendance/student_runtime.h"
#include "platform/design_system/components/chips/nuvra_chip.h"
#include "platform/identifications/codecs/barcode_reader.h"
#include "platform/routing/service/platform_routing_service.h"
#include "sandbox/education/education_seed.h"
#include "testing/screenshots.h"

#include <QAbstractButton>
#include <QLabel>
#include <QRegularExpression>
#include <QSqlQuery>

namespace nuvra::attendance {
namespace {

namespace demo = nuvra::sandbox::education::educationdemo;
using nuvra::testing::runTask;
using nuvra::testing::waitUntil;

// Short enough to see a token expire, long enough for a check-in to land in its slot.
constexpr int kSlotSeconds = 6;

using widgettest::settle;

// The text of the QR symbol painted on the widget, or empty when none is read.
QString paintedQr(QWidget* widget) {
    for (const identifications::DecodedBarcode& found : identifications::readBarcodes(widget->grab().toImage())) {
        if (found.symbology == identifications::BarcodeSymbology::qrCode) return found.text;
    }
    return {};
}

std::optional<Json> resultOf(const StudentRuntime& student, const EvidenceEnvelope& sent) {
    for (const EvidenceEnvelope& item : student.evidence.items()) {
        if (item.eventUuid() == sent.eventUuid()) return item.result;
    }
    return std::nullopt;
}

class AttendanceRoundTrip : public EducationWidgetTest {
protected:
    AttendanceRoundTrip() : server(nuvra::sandbox::testsupport::quickSettings()) {
        nuvra::sandbox::education::registerEducation(server, {kSlotSeconds});
        port = server.listen();
    }
    void SetUp() override {
        useLanguage(QStringLiteral("en"));
        // Requests of pages closed on the way may still finish after the test: the store lives on.
        static MemorySecureStore keychain;
        teacher = testing::teacherRuntimeAt(keychain, QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port)),
                                            server.mintAccessToken(demo::teacherId), demo::teacherId);
        testing::pushPagesOnTheirOwn(QSize(1000, 900), [this](QWidget* page) { pushed = page; });
        window.resize(1280, 900);
        window.show();
    }
    void TearDown() override {
        delete pushed.data();
        for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) delete child;
        settle();
        PlatformRoutingService::resetForTesting();
        StudentRuntime::drop();
        TeacherRuntime::drop();
        EducationWidgetTest::TearDown();
    }
    void screenshot(QWidget* widget, const char* step) {
        settle();
        EXPECT_FALSE(nuvra::testing::saveScreenshot(widget, QStringLiteral("education/e2e"), QString::fromLatin1(step)).isNull());
    }

    nuvra::sandbox::SandboxServer server;
    quint16 port = 0;
    std::shared_ptr<TeacherRuntime> teacher;
    testing::StudentDevice device;  // outlives the student's runtime, dropped in TearDown
    QWidget window;
    QPointer<QWidget> pushed;
};

TEST_F(AttendanceRoundTrip, TheStudentChecksInWithTheLivePageCodeAndQrAndTheTeacherSeesThePresence) {
    // The student's section has a running demo session; once it ends the card offers a start.
    runTask(teacher->service.close(demo::openSessionId));
    const QString sectionId = demo::sectionIds[0];
    auto* shell = new TeacherShell(
        {}, [runtime = teacher]() -> QCoro::Task<std::shared_ptr<TeacherRuntime>> { co_return runtime; }, &window);
    shell->resize(window.size());
    shell->show();
    TeacherSessionsPage* courses = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            courses = qobject_cast<TeacherSessionsPage*>(shell->contentPage());
            return courses != nullptr && !courses->isLoading();
        },
        std::chrono::seconds(10)));
    const auto card = [&] { return courses->findChild<QWidget*>(QStringLiteral("section_") + sectionId); };
    ASSERT_NE(card(), nullptr);
    ASSERT_NE(card()->findChild<QWidget*>(QStringLiteral("start_panel")), nullptr);
    card()->findChild<design::NuvraChip*>(QStringLiteral("method_code"))->click();
    settle();
    ASSERT_EQ(courses->methodsOf(sectionId), (QSet<QString>{"qr", "code"}));
    screenshot(shell, "01_teacher_courses");
    card()->findChild<QAbstractButton*>(QStringLiteral("start_session"))->click();

    // The live page paints the slot's QR and shows its code.
    TeacherLivePage* live = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            live = qobject_cast<TeacherLivePage*>(pushed.data());
            return live != nullptr && live->frame() && live->isKitMode() && !live->qrImage()->token().isEmpty();
        },
        std::chrono::seconds(15)));
    QSqlQuery opened = server.database().run("SELECT id FROM edu_sessions WHERE section_id = ? AND status = 'OPEN'", {sectionId});
    ASSERT_TRUE(opened.next());
    const QString sessionId = opened.value(0).toString();
    settle();
    const ChallengeFrame first = *live->frame();
    const QString scanned = paintedQr(live->qrImage());
    ASSERT_EQ(scanned, first.qrToken);
    const QRegularExpressionMatch shownCode = QRegularExpression(QStringLiteral("\\d{6}")).match(live->codeLabel()->text());
    ASSERT_TRUE(shownCode.hasMatch()) << live->codeLabel()->text().toStdString();
    ASSERT_EQ(shownCode.captured(), first.code.value_or(QString()));
    screenshot(live, "02_teacher_live_qr_and_code");

    // The student registers the device, checks in by code, then by the scanned QR, and uploads.
    std::shared_ptr<StudentRuntime> student =
        runTask(StudentRuntime::ensureFor(testing::studentSetupAt(server, port, device, demo::studentUserId)));
    runTask(student->registration.registerDevice());
    runTask(student->bundles.refresh());
    const QDateTime typingStarted = QDateTime::currentDateTimeUtc();
    const EvidenceEnvelope byCode = runTask(student->student.recordCode(sessionId, shownCode.captured(), typingStarted));
    runTask(student->student.recordScan(scanned));
    EXPECT_EQ(runTask(student->sync.flush()).remaining, 0);
    const std::optional<Json> codeResult = resultOf(*student, byCode);
    ASSERT_TRUE(codeResult);
    EXPECT_EQ((*codeResult)["outcome"], "ACCEPTED") << codeResult->dump();
    EXPECT_EQ((*codeResult)["reasons"], Json::array({"CODE_ONLY"})) << codeResult->dump();
    // The scan came second and makes the record present.
    const QList<EvidenceEnvelope> uploaded = student->evidence.items();
    ASSERT_EQ(uploaded.size(), 2);
    ASSERT_TRUE(uploaded.last().result);
    EXPECT_EQ((*uploaded.last().result)["outcome"], "ACCEPTED") << uploaded.last().result->dump();
    EXPECT_EQ((*uploaded.last().result)["record_status"], "PRESENT") << uploaded.last().result->dump();

    // The same code with the same typing start comes back refused as a reused nonce.
    const EvidenceEnvelope again = runTask(student->student.recordCode(sessionId, shownCode.captured(), typingStarted));
    runTask(student->sync.flush());
    const std::optional<Json> againResult = resultOf(*student, again);
    ASSERT_TRUE(againResult);
    EXPECT_EQ((*againResult)["outcome"], "REJECTED") << againResult->dump();
    EvidenceEnvelope answered = again;
    answered.result = *againResult;
    const std::optional<QString> reason = reasonKeyOf(answered);
    ASSERT_TRUE(reason);
    EXPECT_EQ(*reason, QStringLiteral("edu_reason_nonce_reused"));
    EXPECT_EQ(EducationText::et(*reason), EducationText::et(QStringLiteral("edu_reason_nonce_reused")));

    // After the page's own refresh its roster and counts show the student present.
    QSqlQuery record = server.database().run("SELECT id, full_name FROM edu_students WHERE user_id = ?", {demo::studentUserId});
    ASSERT_TRUE(record.next());
    const QString studentId = record.value(0).toString();
    const auto presentOnPage = [&] {
        if (!live->roster()) return false;
        for (const LiveRosterStudent& s : live->roster()->students) {
            if (s.studentId == studentId) return s.status == u"PRESENT";
        }
        return false;
    };
    ASSERT_TRUE(waitUntil(presentOnPage, std::chrono::seconds(30)));
    ASSERT_TRUE(live->tally());
    EXPECT_EQ(live->tally()->value(QStringLiteral("PRESENT")), 1);
    EXPECT_EQ(
        live->countsLabel()->text(),
        EducationText::et(QStringLiteral("edu_live_counts"),
                          {{QStringLiteral("present"), QStringLiteral("1")},
                           {QStringLiteral("pending"), QString::number(live->tally()->value(QStringLiteral("PENDING_REVIEW")))},
                           {QStringLiteral("rejected"), QString::number(live->tally()->value(QStringLiteral("REJECTED")))}}));
    screenshot(live, "03_teacher_live_student_present");

    // The first frame's token, once the page shows a frame two slots later, has expired.
    ASSERT_TRUE(waitUntil([&] { return live->frame() && live->frame()->slot >= first.slot + 2; },
                          std::chrono::seconds(4 * kSlotSeconds)));
    EXPECT_NE(paintedQr(live->qrImage()), scanned);
    try {
        runTask(student->student.recordScan(scanned));
        ADD_FAILURE() << "an expired token was accepted";
    } catch (const AttendanceClientError& error) {
        EXPECT_EQ(error.code(), AttendanceClientError::qrExpired);
        EXPECT_EQ(educationErrorText(error), EducationText::et(QStringLiteral("edu_err_qr_expired")));
    }
    screenshot(live, "04_teacher_live_next_frames");
}

}  // namespace
}  // namespace nuvra::attendance
