#pragma once

#include <QString>

#include <QCoro/QCoroTask>

#include <functional>

namespace nuvra {

// Prints an HTML document by handing a file of it to the system's default
// HTML handler, from which the user prints. Both steps can be replaced.
class NativeHtmlPrinter {
public:
    // Title and HTML text -> path of the written file.
    using Writer = std::function<QCoro::Task<QString>(QString title, QString html)>;
    // Completes when the system took the file; throws otherwise.
    using Opener = std::function<QCoro::Task<>(QString path)>;

    NativeHtmlPrinter(Writer writer, Opener opener);
    // The default steps, over PlatformFileEnvironment::current().
    NativeHtmlPrinter();

    QCoro::Task<> print(QString title, QString html) const;

    // Runs of \ / : * ? " < > |, white space and control characters become one "_".
    static QString fileBaseNameFor(const QString& title);
    // Writes "<title>.html" as a new file in the private folder (a number is
    // added when the name is taken) and gives its path.
    static QCoro::Task<QString> writeToPrivateFolder(QString title, QString html);
    // Throws StateError when no program opens the file.
    static QCoro::Task<> openWithSystem(QString path);

private:
    Writer writer_;
    Opener opener_;
};

// Completes when the document has been handed to the system.
QCoro::Task<> printHtmlDocumentInternal(QString title, QString html);

}  // namespace nuvra
