/*
 * Checks how the verification dialog maps a status to text and colour, which rows it shows, and
 * how it follows a superseded document. The first tests build dialogs directly and inspect their
 * labels by object name. The fixture tests run the static show in the background against a
 * scripted backend, click the buttons and wait for the next dialog or for the task to end. The
 * last one saves pictures and expects nothing.
 */
#include "platform/identifications/presentation/document_verification_result_dialog.h"

#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/identifications/presentation/identification_widget_test_support.h"
#include "platform/localization/localization_extension.h"

#include <QLabel>

namespace nuvra::identifications {
namespace {

using nuvra::testing::waitUntil;

// Sets the status alone, so every other field keeps the default of the DTO.
DocumentVerificationDTO record(const QString& status) {
    DocumentVerificationDTO dto;
    dto.status = status;
    return dto;
}

TEST(VerificationStatusLookTest, StatusesAreComparedExactlyInUpperCase) {
    const design::ControlTheme theme = design::ControlTheme::builtInLight();
    struct Case {
        QString status;
        VerificationStatusKind kind;
        QString key;
        QColor color;
    };
    // The last four cases take the fallback. " VALID" shows that the status is not trimmed, and
    // "valid" that case matters.
    const std::vector<Case> cases{
        {"VALID", VerificationStatusKind::valid, "idv_doc_ver_valid", theme.success},
        {"REVOKED", VerificationStatusKind::revoked, "idv_doc_ver_revoked", theme.error},
        {"SUPERSEDED", VerificationStatusKind::superseded, "idv_doc_ver_superseded", theme.warning},
        {"valid", VerificationStatusKind::expired, "idv_doc_ver_expired", theme.muted},
        {"EXPIRED", VerificationStatusKind::expired, "idv_doc_ver_expired", theme.muted},
        {"", VerificationStatusKind::expired, "idv_doc_ver_expired", theme.muted},
        {" VALID", VerificationStatusKind::expired, "idv_doc_ver_expired", theme.muted},
    };
    // Installed before any dialog is built, so statusColor() draws on the same theme as the
    // expected colours.
    design::setControlThemeSource([theme](const QWidget*) { return theme; });
    for (const auto& c : cases) {
        const auto look = verificationStatusLook(c.status);
        EXPECT_EQ(look.kind, c.kind) << c.status.toStdString();
        EXPECT_EQ(look.textKey, c.key);
        DocumentVerificationResultDialog dialog(record(c.status), nullptr);
        EXPECT_EQ(dialog.statusColor(), c.color) << c.status.toStdString();
        EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("idv_doc_ver_status"))->text(), nuvra::tr(c.key));
    }
    // Removes the fixed theme again, so it does not carry over into later tests.
    design::setControlThemeSource({});
}

TEST(VerificationDialogRows, EmptyValuesAreLeftOutAndTheFingerprintFallsBack) {
    DocumentVerificationResultDialog bare(record(QStringLiteral("REVOKED")), nullptr);
    // Number, issuer and date are empty and drop out. The version remains, as "v1" from the DTO's
    // default.
    EXPECT_EQ(bare.detailRows(), (QList<QPair<QString, QString>>{{QStringLiteral("idv_doc_ver_version"), "v1"}}));
    EXPECT_EQ(bare.findChild<QLabel*>(QStringLiteral("idv_doc_ver_fingerprint_value"))->text(),
              QStringLiteral("SHA-256 Verified"));
    EXPECT_FALSE(bare.offersSuperseding());

    DocumentVerificationDTO full = record(QStringLiteral("VALID"));
    full.documentNumber = QStringLiteral("OFF-2026-7");
    // The markup in the name has to appear as typed. The plain text format checked below keeps the
    // label from rendering it as bold.
    full.issuerDisplayName = QStringLiteral("<b>Ministry</b>");
    full.issuedAt = QStringLiteral("2026-03-07T09:05:00Z");
    full.version = 4;
    full.fingerprint = QStringLiteral("9f:86:d0:81");
    DocumentVerificationResultDialog shown(full, nullptr);
    EXPECT_EQ(shown.detailRows(), (QList<QPair<QString, QString>>{{"idv_doc_ver_doc_number", "OFF-2026-7"},
                                                                  {"idv_doc_ver_issuer", "<b>Ministry</b>"},
                                                                  {"idv_doc_ver_date", "2026-03-07T09:05:00Z"},
                                                                  {"idv_doc_ver_version", "v4"}}));
    auto* issuer = shown.findChild<QLabel*>(QStringLiteral("idv_doc_ver_issuer"));
    EXPECT_EQ(issuer->textFormat(), Qt::PlainText);
    EXPECT_EQ(shown.findChild<QLabel*>(QStringLiteral("idv_doc_ver_fingerprint_value"))->text(), QStringLiteral("9f:86:d0:81"));
}

class VerificationDialogTest : public testing::IdentificationWidgetTest {};

TEST_F(VerificationDialogTest, FollowingASupersededDocumentVerifiesTheNewOneWithoutCredentials) {
    DocumentVerificationDTO old = record(QStringLiteral("SUPERSEDED"));
    old.documentNumber = QStringLiteral("OFF-1");
    {
        // Superseded but without a token: the button is not created at all, so the lookup finds
        // nothing.
        DocumentVerificationResultDialog withoutToken(old, nullptr);
        EXPECT_EQ(withoutToken.findChild<design::NuvraButton*>(QStringLiteral("idv_doc_ver_view_superseding")), nullptr);
    }
    // The space checks the encoding of the token, which has to appear as %20 in the request path.
    old.supersededByToken = QStringLiteral("NEW TOKEN");
    backend.on(QStringLiteral("GET"), QStringLiteral("/api/v1/identifications/verify/NEW%20TOKEN/"))
        .reply(200, {{"status", "VALID"}, {"document_number", "OFF-2"}, {"version", 2}});
    // The task completes only after the dialogs are closed, so it runs in the background while the
    // test clicks.
    auto outcome = runInBackground(DocumentVerificationResultDialog::show(&window, old, client()));
    auto* first = openDialog<DocumentVerificationResultDialog>();
    ASSERT_NE(first, nullptr);
    // The first dialog may be deleted once it is closed. The guard then turns null, so a new
    // dialog that happens to get the same address is not mistaken for the old one.
    QPointer<DocumentVerificationResultDialog> firstGuard(first);
    first->findChild<design::NuvraButton*>(QStringLiteral("idv_doc_ver_view_superseding"))->click();
    EXPECT_FALSE(first->isVisible());
    ASSERT_TRUE(backend.waitForRequests(1));
    // Verifying a document by its token must send neither the login nor the tenant header.
    EXPECT_FALSE(backend.lastRequest().hasHeader("authorization"));
    EXPECT_FALSE(backend.lastRequest().hasHeader("x-tenant-id"));
    DocumentVerificationResultDialog* next = nullptr;
    // The reply and the second dialog arrive through the event loop. The visibility check skips a
    // closed dialog that still exists.
    ASSERT_TRUE(waitUntil([&] {
        for (auto* d : window.findChildren<DocumentVerificationResultDialog*>()) {
            if (d != firstGuard.data() && d->isVisible()) next = d;
        }
        return next != nullptr;
    }));
    EXPECT_EQ(next->verification().documentNumber, QStringLiteral("OFF-2"));
    EXPECT_TRUE(next->verification().isValid());
    next->findChild<design::NuvraButton*>(QStringLiteral("idv_doc_ver_close"))->click();
    // The outer show() awaits the nested one, so the task is done only once the second dialog has
    // closed.
    ASSERT_TRUE(waitUntil([&] { return outcome->done; }));

    // No answer: nothing more happens.
    backend.on(QStringLiteral("GET"), QStringLiteral("/api/v1/identifications/verify/NEW%20TOKEN/")).reply(404, Json::object());
    // The record still holds its token, because show() takes it by value.
    auto silent = runInBackground(DocumentVerificationResultDialog::show(&window, old, client()));
    openDialog<DocumentVerificationResultDialog>()
        ->findChild<design::NuvraButton*>(QStringLiteral("idv_doc_ver_view_superseding"))
        ->click();
    ASSERT_TRUE(waitUntil([&] { return silent->done; }));
    // The failed lookup ends the task without a message to the user.
    EXPECT_EQ(toastText(), QString());
}

TEST_F(VerificationDialogTest, Screenshots) {
    DocumentVerificationDTO dto;
    dto.documentNumber = QStringLiteral("OFF-2026-00017");
    dto.issuerDisplayName = QStringLiteral("Central Laboratory");
    dto.issuedAt = QStringLiteral("2026-03-07 09:05");
    dto.version = 3;
    dto.fingerprint = QStringLiteral("9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08");
    for (const QString& language : {QStringLiteral("ar"), QStringLiteral("en")}) {
        // The language is set before the dialog is constructed, since the constructor already
        // translates the texts. Two languages and four statuses give eight pictures.
        useLanguage(language);
        for (const QString& status :
             {QStringLiteral("VALID"), QStringLiteral("REVOKED"), QStringLiteral("SUPERSEDED"), QStringLiteral("EXPIRED")}) {
            dto.status = status;
            // A token is set for the superseded status alone, so the button to the newer document
            // appears in those pictures.
            dto.supersededByToken =
                status == QLatin1String("SUPERSEDED") ? std::optional<QString>(QStringLiteral("N")) : std::nullopt;
            DocumentVerificationResultDialog dialog(dto, &window);
            // The static show() would copy the direction from its context. A dialog constructed
            // directly has to be given it.
            dialog.setLayoutDirection(window.layoutDirection());
            // The qualified name is needed because the static show() of the dialog class hides the
            // inherited one.
            dialog.QDialog::show();
            save(&dialog, QStringLiteral("verification_%1_%2").arg(status.toLower(), language));
        }
    }
}

}  // namespace
}  // namespace nuvra::identifications
