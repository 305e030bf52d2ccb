/*
 * Builds the card that shows one result set, its "more" menu, and the helpers that choose a name
 * and sample ids with fallbacks. The card copies the result set and binds the given actions to
 * that copy, so a handler receives the set the card was built with. Clicks on labels, menu entries
 * and buttons all run through these bound functions. Which report buttons appear is decided by
 * LabResultReportActions.
 */
#include "modules/laboratory/presentation/results_hub/lab_result_views.h"

#include "modules/laboratory/presentation/execution/lab_sample_id_chips.h"
#include "modules/laboratory/presentation/result_detail/result_status_badge.h"
#include "modules/laboratory/presentation/result_detail/result_widgets.h"
#include "modules/laboratory/presentation/results_hub/lab_optional_text.h"
#include "modules/laboratory/presentation/results_hub/lab_result_report_actions.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/fixed_pitch_font.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace nuvra::lab {

namespace {

// A label that runs `onTap` when clicked.
class TapLabel : public QLabel {
public:
    TapLabel(const QString& text, std::function<void()> onTap, QWidget* parent) : QLabel(text, parent), onTap_(std::move(onTap)) {
        // QLabel guesses the format by default; plain text makes a name containing markup appear
        // literally.
        setTextFormat(Qt::PlainText);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        QLabel::mouseReleaseEvent(event);
        // Only the left button counts, and a label with an empty handler ignores the click.
        if (event->button() == Qt::LeftButton && onTap_) onTap_();
    }

private:
    std::function<void()> onTap_;
};

// Lays out icon, translated caption and value in one row. The value widget takes all the width
// that is left over.
QWidget* labelledLine(const QString& icon, const char* key, QWidget* value, QWidget* parent) {
    const design::ControlTheme theme = design::controlThemeFor(parent);
    auto* row = new QWidget(parent);
    auto* line = design::flushRow(row);
    line->addWidget(resultIcon(icon, 14, theme.textSecondary, row));
    line->addWidget(resultLabel(resultText(key) + QStringLiteral(": "), ResultTextStyle::muted, row));
    // Callers create the value under another parent. From here the row owns it and deletes it with
    // itself.
    value->setParent(row);
    line->addWidget(value, 1);
    return row;
}

}  // namespace

// An empty text is skipped like a missing one: an empty Arabic name with the English name
// "Density" gives "Density". If nothing is present the result is empty, and the card shows a dash
// instead.
QString labResultTestName(const LabResultSetDTO& resultSet) {
    if (present(resultSet.testNameAr)) return *resultSet.testNameAr;
    if (present(resultSet.testNameEn)) return *resultSet.testNameEn;
    if (present(resultSet.testDefinitionId)) return *resultSet.testDefinitionId;
    return {};
}

// Sample codes win even when a barcode is set as well. A barcode becomes a list of one, and with
// neither the list is empty.
QStringList labResultSampleIds(const LabResultSetDTO& resultSet) {
    if (!resultSet.sampleCodes.isEmpty()) return resultSet.sampleCodes;
    if (present(resultSet.sampleBarcode)) return {*resultSet.sampleBarcode};
    return {};
}

LabResultOverflowMenu::LabResultOverflowMenu(std::function<void()> onDetails, std::function<void()> onAssign, QWidget* parent)
    : QToolButton(parent) {
    setObjectName(QStringLiteral("lab_result_overflow"));
    const design::ControlTheme theme = design::controlThemeFor(parent);
    setIcon(design::themedIcon(QStringLiteral("more_vert"), 20, theme.textSecondary));
    // Tooltips detect rich text by themselves, so the text is converted to keep special characters
    // literal.
    setToolTip(Qt::convertFromPlainText(resultText("action_more")));
    setAutoRaise(true);
    // A click opens the menu at once, as the button has no action of its own. The style sheet
    // below removes the arrow that Qt would draw beside the icon.
    setPopupMode(QToolButton::InstantPopup);
    setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; width: 0; }"));
    // setMenu does not take ownership, so the menu needs the button as its parent to be deleted
    // with it.
    auto* menu = new QMenu(this);
    const QString detailsText = resultText("btn_view_details");
    QAction* details = menu->addAction(design::themedIcon(QStringLiteral("info"), 16, theme.onSurface), detailsText);
    details->setObjectName(QStringLiteral("details"));
    // The details entry is there even without a handler, so the handler is checked when the entry
    // is triggered.
    connect(details, &QAction::triggered, this, [onDetails] {
        if (onDetails) onDetails();
    });
    // An empty onAssign leaves the entry out altogether, which is why its lambda can call the
    // handler unchecked.
    if (onAssign) {
        QAction* assign = menu->addAction(design::themedIcon(QStringLiteral("assignment_ind"), 16, theme.onSurface),
                                          resultText("btn_assign_task"));
        assign->setObjectName(QStringLiteral("assign_task"));
        connect(assign, &QAction::triggered, this, [onAssign] { onAssign(); });
    }
    setMenu(menu);
}

LabResultCard::LabResultCard(LabResultSetDTO resultSet, const LabResultActions& actions, QWidget* parent)
    : QWidget(parent), resultSet_(std::move(resultSet)) {
    setObjectName(QStringLiteral("lab_result_card"));
    const design::ControlTheme theme = design::controlThemeFor(parent);
    auto* outer = design::flushColumn(this);
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    // The handlers capture this local copy by value and so do not reach back into the card's
    // member when they run.
    const LabResultSetDTO set = resultSet_;
    // An unset action must stay an empty function. Wrapped in a lambda it would look set: the menu
    // would show the assign entry, and a click would call an empty std::function, which throws.
    const auto bind = [set](const LabResultAction& action) -> std::function<void()> {
        if (!action) return {};
        return [action, set] { action(set); };
    };

    auto* header = new QHBoxLayout;
    // The code and the test name below both run the open action, the same one the menu uses for
    // its details entry.
    auto* code = new TapLabel(present(set.laboratoryTestCode) ? *set.laboratoryTestCode : resultText("lbl_unspecified"),
                              bind(actions.open), body);
    code->setObjectName(QStringLiteral("result_card_code"));
    QFont mono = nuvra::design::fixedPitchFont();
    mono.setWeight(QFont::Bold);
    code->setFont(mono);
    // Only the text colour changes; starting from the label's own palette keeps its other colours.
    QPalette palette = code->palette();
    palette.setColor(QPalette::WindowText, theme.primary);
    code->setPalette(palette);
    header->addWidget(code, 1);
    header->addWidget(new ResultStatusBadge(LabResultStatus::toWireString(set.status), body));
    header->addWidget(new LabResultOverflowMenu(bind(actions.open), bind(actions.assign), body));
    column->addLayout(header);

    const QString name = labResultTestName(set);
    auto* testName = new TapLabel(name.isEmpty() ? QStringLiteral("—") : name, bind(actions.open), body);
    testName->setWordWrap(true);
    column->addWidget(testName);
    column->addWidget(labelledLine(
        QStringLiteral("tag"), "col_request_number",
        resultLabel(present(set.requestNumber) ? *set.requestNumber : QStringLiteral("—"), ResultTextStyle::body, body), body));
    column->addWidget(
        labelledLine(QStringLiteral("qr_code"), "lbl_sample_ids", new LabSampleIdChips(labResultSampleIds(set), 3, body), body));
    // The stage code decides whether the line appears; a stage name without a code is not shown.
    // The text is the Arabic name, else the English one, else the code itself.
    if (present(set.stageCode)) {
        const QString stage = present(set.stageNameAr)   ? *set.stageNameAr
                              : present(set.stageNameEn) ? *set.stageNameEn
                                                         : *set.stageCode;
        auto* chip = new LabStatusPill(resultTintedPillLook(stage, theme.info), body);
        chip->setObjectName(QStringLiteral("result_card_stage"));
        column->addWidget(labelledLine(QStringLiteral("timeline"), "lbl_stage", chip, body));
    }

    const LabResultReportActions report = LabResultReportActions::of(set);
    // Without this check a set that offers neither action would still get an empty button row.
    if (report.canCreateReport || report.canViewReport) {
        auto* buttons = new QHBoxLayout;
        // Creating takes precedence. An approved, outdated set with a document has both flags, and
        // its card shows the regenerate button alone, without view, Word and print.
        if (report.canCreateReport) {
            auto* create = new design::NuvraButton({resultText(report.createLabelKey), bind(actions.createReport),
                                                    design::NuvraButtonVariant::primary, QStringLiteral("note_add")},
                                                   body);
            create->setObjectName(QStringLiteral("result_card_create"));
            buttons->addWidget(create);
        } else {
            auto* view = new design::NuvraButton({resultText(report.viewLabelKey), bind(actions.viewReport),
                                                  design::NuvraButtonVariant::outlined, QStringLiteral("picture_as_pdf")},
                                                 body);
            view->setObjectName(QStringLiteral("result_card_view"));
            auto* word = new design::NuvraButton({resultText("btn_download_word"), bind(actions.downloadWord),
                                                  design::NuvraButtonVariant::outlined, QStringLiteral("description")},
                                                 body);
            word->setObjectName(QStringLiteral("result_card_word"));
            auto* print = new design::NuvraButton(
                {resultText("btn_print_report"), bind(actions.printReport), design::NuvraButtonVariant::text,
                 QStringLiteral("print"), false, false, true, resultText("btn_print_report"), true},
                body);
            print->setObjectName(QStringLiteral("result_card_print"));
            buttons->addWidget(view);
            buttons->addWidget(word);
            buttons->addWidget(print);
        }
        // The stretch takes the spare width, so the buttons keep their natural size at the start
        // of the row.
        buttons->addStretch(1);
        column->addLayout(buttons);
    }
    // The body was created without a parent and is handed to the card widget here, once its layout
    // is complete.
    outer->addWidget(new design::NuvraCard(body, {}, this));
}

}  // namespace nuvra::lab
