#include "modules/identity/google_sign_in/redirect_page.h"

#include <QString>

namespace nuvra::google {

QByteArray page(bool good) {
    QString html = QStringLiteral(
        "<!doctype html><meta charset=\"utf-8\"><title>Quillon</title>"
        "<body style=\"font-family:sans-serif;text-align:center;margin-top:20vh\">");
    html += good ? QStringLiteral(
                       "<h2>تم تسجيل الدخول — يمكنك إغلاق هذه النافذة</h2>"
                       "<p>Signed in. You can close this window.</p>")
                 : QStringLiteral(
                       "<h2>تعذر تسجيل الدخول</h2>"
                       "<p>Sign-in failed. Close this window and try again.</p>");
    html += QStringLiteral("</body>");
    return html.toUtf8();
}

}  // namespace nuvra::google
