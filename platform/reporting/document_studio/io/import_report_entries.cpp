/*
 * Turns the canvas's map of dropped content into report lines and shows them in a modal dialog.
 * importReportEntries() filters, groups and sorts the map; showImportReportDialog() turns each
 * resulting entry into a label through importReportLine() and then waits for the user to close the
 * window. The grouping and the line text look names up under the same prefix, so a key kept by the
 * first has a text for the second.
 */
#include "platform/reporting/document_studio/io/import_report_entries.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <QCoro/QCoroSignal>

#include <algorithm>
#include <cmath>

namespace nuvra::reporting {

namespace {
const QString kItemPrefix = QStringLiteral("import_report_item_");
}

QList<ImportReportEntry> importReportEntries(const Json& dropped, const PlatformDocumentStudioLocalizations& texts) {
    // For example, with a text for "image" but none for "foo" and "bar", {"image": 2, "foo": 1,
    // "bar": 3} gives otherElement 4, then image 2.
    QList<ImportReportEntry> entries;
    if (!dropped.is_object()) return entries;
    for (const auto& [name, value] : dropped.items()) {
        if (!value.is_number()) continue;
        const double number = value.get<double>();
        // Written as a negation so that NaN is skipped together with zero and negative numbers.
        if (!(number > 0)) continue;
        QString key = QString::fromStdString(name);
        // Relies on text() handing back the key itself when it has no translation.
        if (texts.text(kItemPrefix + key) == kItemPrefix + key) key = QStringLiteral("otherElement");
        const auto found = std::find_if(entries.begin(), entries.end(), [&](const ImportReportEntry& e) { return e.key == key; });
        // Fractions are cut off, not rounded: 2.9 counts as 2.
        const auto count = static_cast<qint64>(std::trunc(number));
        if (found == entries.end())
            entries.append({key, count});
        else
            found->count += count;
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const ImportReportEntry& a, const ImportReportEntry& b) { return a.count > b.count; });
    return entries;
}

QString importReportLine(const ImportReportEntry& entry, const PlatformDocumentStudioLocalizations& texts) {
    return QStringLiteral("• %1 (%2)").arg(texts.text(kItemPrefix + entry.key)).arg(entry.count);
}

QCoro::Task<> showImportReportDialog(QWidget* context, QList<ImportReportEntry> entries) {
    const auto texts = PlatformDocumentStudioLocalizations::current();
    // The dialog belongs to `context`; the QPointer turns null if it is destroyed along with that
    // parent, which the check after the wait relies on.
    QPointer<QDialog> dialog = new QDialog(context);
    dialog->setObjectName(QStringLiteral("import_report_dialog"));
    dialog->setWindowTitle(texts.text(QStringLiteral("import_report_title")));
    auto* layout = new QVBoxLayout(dialog);
    auto* scroll = new QScrollArea(dialog);
    scroll->setWidgetResizable(true);
    auto* content = new QWidget(scroll);
    auto* lines = new QVBoxLayout(content);
    auto* body = new QLabel(texts.text(QStringLiteral("import_report_body")), content);
    body->setWordWrap(true);
    lines->addWidget(body);
    for (const ImportReportEntry& entry : entries) {
        auto* line = new QLabel(importReportLine(entry, texts), content);
        line->setWordWrap(true);
        lines->addWidget(line);
    }
    lines->addStretch();
    scroll->setWidget(content);
    layout->addWidget(scroll);
    auto* buttons = new QDialogButtonBox(dialog);
    QPushButton* close = buttons->addButton(texts.text(QStringLiteral("import_report_close")), QDialogButtonBox::AcceptRole);
    close->setObjectName(QStringLiteral("import_report_close"));
    // accept() closes the dialog and emits finished, which resumes the coroutine below.
    QObject::connect(close, &QPushButton::clicked, dialog, &QDialog::accept);
    layout->addWidget(buttons);
    dialog->setModal(true);
    dialog->show();
    // Deleted here, not on close: one deleted on close can be gone before the
    // awaited signal is delivered.
    co_await qCoro(dialog.data(), &QDialog::finished);
    if (dialog) dialog->deleteLater();
}

}  // namespace nuvra::reporting
