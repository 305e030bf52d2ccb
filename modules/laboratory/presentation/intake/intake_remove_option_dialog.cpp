/*
 * Asks which user-added option to remove and returns its code; the removal itself is left to the
 * caller. choose opens the dialog without blocking and waits for its finished signal. The pressed
 * button stores its code in chosen_ before closing, and a handler copies that into state shared
 * with the waiting coroutine, because the dialog deletes itself on closing.
 */
#include "modules/laboratory/presentation/intake/intake_remove_option_dialog.h"

#include "modules/laboratory/presentation/intake/lab_intake_rules.h"
#include "modules/laboratory/presentation/intake/lab_intake_widgets.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/localization/platform_localization_engine.h"

#include <QCoro/QCoroSignal>

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace nuvra::lab {

// Builds one row per entry with its name, code and delete button, then a cancel button. The
// entries are needed only during construction, and an empty list leaves just the title and cancel.
IntakeRemoveOptionDialog::IntakeRemoveOptionDialog(const QString& fieldLabel, std::vector<FacilityOptionEntry> entries,
                                                   QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("intakeRemoveOptionDialog"));
    setWindowTitle(intakeText(QStringLiteral("dlg_remove_option_title")) + QStringLiteral(": ") + fieldLabel);
    const design::ControlTheme theme = design::controlThemeFor(parent);
    const QString language = PlatformLocalizationEngine::currentLanguage();
    auto* column = new QVBoxLayout(this);
    auto* title = intakePlainLabel(windowTitle());
    intakeEmphasize(title, true, 1.1);
    column->addWidget(title);
    for (size_t i = 0; i < entries.size(); ++i) {
        const FacilityOptionEntry& entry = entries[i];
        // Dividers go between rows only, so three entries get two.
        if (i > 0) column->addWidget(intakeDivider(parent));
        auto* row = new QHBoxLayout;
        auto* names = new QVBoxLayout;
        names->addWidget(intakePlainLabel(entry.displayName(language)));
        auto* code = intakePlainLabel(entry.code);
        intakeEmphasize(code, false, 0.85);
        intakeColorText(code, theme.onSurfaceVariant.value_or(theme.textSecondary));
        names->addWidget(code);
        row->addLayout(names, 1);
        auto* remove = new design::NuvraButton;
        // The code is part of the object name, which tells the rows' buttons apart.
        remove->setObjectName(QStringLiteral("intakeRemoveOption_") + entry.code);
        design::NuvraButtonParams params;
        params.icon = QStringLiteral("delete");
        params.isIconOnly = true;
        params.variant = design::NuvraButtonVariant::destructive;
        params.tooltip = intakeText(QStringLiteral("dlg_remove_option_title"));
        // The code is captured by value because entries is destroyed when the constructor ends,
        // long before a press.
        params.onPressed = [this, code = entry.code] {
            // Must come before accept, which emits finished and so runs the handler that reads
            // chosen_.
            chosen_ = code;
            accept();
        };
        remove->setParams(std::move(params));
        row->addWidget(remove);
        column->addLayout(row);
    }
    auto* cancel = new design::NuvraButton;
    cancel->setObjectName(QStringLiteral("intakeRemoveOptionCancel"));
    design::NuvraButtonParams params;
    params.label = intakeText(QStringLiteral("btn_cancel"));
    params.variant = design::NuvraButtonVariant::text;
    // Rejecting leaves chosen_ unset, so choose returns no code.
    params.onPressed = [this] { reject(); };
    cancel->setParams(std::move(params));
    column->addWidget(cancel, 0, Qt::AlignRight);
}

QCoro::Task<std::optional<QString>> IntakeRemoveOptionDialog::choose(QWidget* context, QString fieldLabel,
                                                                     std::vector<FacilityOptionEntry> entries) {
    // The parent is the top-level window around the context, so the dialog belongs to the whole
    // window rather than to one field; without a context it has no parent.
    QPointer<IntakeRemoveOptionDialog> dialog =
        new IntakeRemoveOptionDialog(fieldLabel, std::move(entries), context ? context->window() : nullptr);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Read before the dialog deletes itself.
    auto chosen = std::make_shared<std::optional<QString>>();
    // Connected before the wait below, so the code is copied before the coroutine's own connection
    // to the same signal is served.
    QObject::connect(dialog.data(), &QDialog::finished, dialog.data(),
                     [chosen, raw = dialog.data()] { *chosen = raw->chosenCode(); });
    // Returns at once while the dialog stays modal to its window, and the event loop keeps
    // running.
    dialog->open();
    co_await qCoro(dialog.data(), &QDialog::finished);
    // Reads the shared copy and not the dialog, which may already be deleted.
    co_return *chosen;
}

}  // namespace nuvra::lab
