/*
 * Prints by having the HTML written to a file and then opening that file with the system. print()
 * awaits the writer and hands the path it gives to the opener, so a failed write opens nothing and
 * an exception from either step reaches the caller. The default steps ask
 * PlatformFileEnvironment::current() for the folder and the opener when they run, not when the
 * printer is built.
 */
#include "platform/printing/native_html_printer.h"

#include "platform/common/external_opener.h"
#include "platform/external/free_file_name.h"
#include "platform/external/platform_file_environment.h"
#include "platform/external/state_error.h"

#include <QFile>
#include <QRegularExpression>

namespace nuvra {

NativeHtmlPrinter::NativeHtmlPrinter(Writer writer, Opener opener) : writer_(std::move(writer)), opener_(std::move(opener)) {}

NativeHtmlPrinter::NativeHtmlPrinter() : NativeHtmlPrinter(&writeToPrivateFolder, &openWithSystem) {}

QCoro::Task<> NativeHtmlPrinter::print(QString title, QString html) const {
    // Copies: the coroutine may outlive this printer.
    const Writer writer = writer_;
    const Opener opener = opener_;
    const QString path = co_await writer(std::move(title), std::move(html));
    co_await opener(path);
}

QString NativeHtmlPrinter::fileBaseNameFor(const QString& title) {
    // With Unicode properties on, \s also matches a no-break space. The closing + takes a whole
    // run at once, so "lab / request: 12" gives "lab_request_12".
    static const QRegularExpression forbidden(QStringLiteral("[\\\\/:*?\"<>|\\s\\x{0}-\\x{1f}\\x{7f}]+"),
                                              QRegularExpression::UseUnicodePropertiesOption);
    QString name = title;
    name.replace(forbidden, QStringLiteral("_"));
    return name;
}

QCoro::Task<QString> NativeHtmlPrinter::writeToPrivateFolder(QString title, QString html) {
    const PlatformFileEnvironment environment = PlatformFileEnvironment::current();
    // Never a predictable name in the shared temporary folder.
    const QString path =
        writeFreeFile(environment.privateFolder(), {fileBaseNameFor(title), QStringLiteral(".html")}, html.toUtf8());
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    co_return path;
}

QCoro::Task<> NativeHtmlPrinter::openWithSystem(QString path) {
    const PlatformFileEnvironment environment = PlatformFileEnvironment::current();
    // A missing opener and one that reports failure end in the same error.
    if (!environment.opener || !environment.opener->openFile(path)) {
        throw StateError(QStringLiteral("No program could open the document to print"));
    }
    co_return;
}

QCoro::Task<> printHtmlDocumentInternal(QString title, QString html) {
    const NativeHtmlPrinter printer;
    co_await printer.print(std::move(title), std::move(html));
}

}  // namespace nuvra
