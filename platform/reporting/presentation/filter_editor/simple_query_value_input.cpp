/*
 * Edits the value of a condition, either as one control or as a from/to pair for a range, where
 * each half is a direct value or a query parameter. setInputs sums up what the controls depend on
 * in a shape string: a new shape rebuilds them through buildHalf, an equal one goes to
 * refreshText, which updates text in place. Edits pass through send, which merges a half into the
 * stored value_. Throughout, bound is -1 for a single value, 0 for the start and 1 for the end of
 * a range.
 */
#include "platform/reporting/presentation/filter_editor/simple_query_value_input.h"

#include "nuvra_documents/src/contracts/json_text_form.h"
#include "platform/design_system/components/details/nuvra_date_dialog.h"
#include "platform/design_system/components/details/nuvra_date_picker.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/support/clear_layout.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/reporting/models/label_map.h"
#include "platform/reporting/presentation/filter_editor/filter_editor_rules.h"
#include "platform/reporting/utils/query_parameter_helper.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QToolButton>

namespace nuvra::reporting {

namespace {

// A value without a text form gives an empty string, so the field shows its hint.
QString textForm(const Json& value) { return documents::jsonTextForm(value).value_or(QString()); }

// Builds names such as value-field, value-field-from and value-field-to. refreshText finds the
// controls by these names, so both sides must use this function.
QString halfName(const char* what, int bound) {
    return QString::fromLatin1(what) + (bound < 0 ? QString() : bound == 0 ? QStringLiteral("-from") : QStringLiteral("-to"));
}

// The bound's value of a range, or the single value.
Json boundValue(const Json& value, int bound) {
    if (bound < 0) return value;
    // From [10, 20], bound 1 gives 20. A value that is no array of at least two, such as one left
    // from a single-value operator, gives null for both halves.
    return value.is_array() && value.size() >= 2 ? value[std::size_t(bound)] : Json();
}

}  // namespace

SimpleQueryValueInput::SimpleQueryValueInput(QWidget* parent) : QWidget(parent), row_(new QHBoxLayout(this)) {
    row_->setContentsMargins(0, 0, 0, 0);
    row_->setSpacing(4);
}

QString SimpleQueryValueInput::memberLabel() const {
    return displayLabel(member_.labels, PlatformLocalizationEngine::currentLanguage(), member_.code);
}

// The suffix also ends up in the parameter text that the toggle creates, which keeps the names of
// the two ends of a range apart.
QString SimpleQueryValueInput::boundLabel(int bound) const {
    if (bound < 0) return memberLabel();
    return memberLabel() + (bound == 0 ? QStringLiteral(" (من)") : QStringLiteral(" (إلى)"));
}

void SimpleQueryValueInput::setInputs(const StatisticalSemanticMember& member, const QString& operatorCode, const Json& value,
                                      std::function<void(const Json&)> onChanged) {
    member_ = member;
    operatorCode_ = operatorCode;
    value_ = value;
    onChanged_ = std::move(onChanged);
    const bool between = FilterEditorRules::isBetween(operatorCode);
    // A DECIMAL member price with a single direct value gives price|DECIMAL|SD, whatever the
    // number is, so typing does not rebuild the field. A BOOLEAN member active set to true gives
    // active|BOOLEAN|SDtrue, so another choice does. The operator counts just as range or single:
    // moving between two single-value operators keeps the control.
    QString shape = member.code + u'|' + member.dataType + u'|' + (between ? u'B' : u'S');
    // Typed text survives an update; choices are shown again from the value.
    const QString type = member.dataType.toUpper();
    // True for the members that buildDirect gives a text field. The two must agree: a new kind of
    // choice control missing here would not show a value changed from outside.
    const bool typed = FilterEditorRules::optionValues(member).isEmpty() && type != QLatin1String("BOOLEAN") &&
                       type != QLatin1String("DATE") && type != QLatin1String("DATETIME");
    for (int bound : between ? QList<int>{0, 1} : QList<int>{-1}) {
        const Json shown = boundValue(value, bound);
        const bool parameter = QueryParameterHelper::isParameterValue(shown);
        // The mode is part of the shape because badge and direct input are different widgets, and
        // because the toggle's handler captures the mode it was built with.
        shape += parameter ? u'P' : u'D';
        if (!parameter && !typed) shape += QString::fromStdString(shown.dump());
    }
    // shape_ starts empty while a built shape contains separators, so the first call goes on to
    // create the controls.
    if (shape == shape_) {
        for (int bound : between ? QList<int>{0, 1} : QList<int>{-1}) refreshText(bound, boundValue(value, bound));
        return;
    }
    shape_ = shape;
    // The old controls may be inside their own handler: they go later.
    design::clearLayout(row_, design::TakenWidgets::hiddenUnparentedThenDeletedLater);
    if (between) {
        row_->addWidget(buildHalf(0, boundValue(value, 0)), 1);
        row_->addSpacing(4);
        row_->addWidget(buildHalf(1, boundValue(value, 1)), 1);
    } else {
        row_->addWidget(buildHalf(-1, value), 1);
    }
}

// Wraps one input and its toggle in a widget of their own. The builders create their controls with
// this as parent, and adding them to the line moves them under half, so they are removed along
// with it.
QWidget* SimpleQueryValueInput::buildHalf(int bound, const Json& value) {
    auto* half = new QWidget(this);
    auto* line = design::flushRow(half, 4);
    const bool parameter = QueryParameterHelper::isParameterValue(value);
    // Stays empty for a single value, which lets each kind of control use its own default hint.
    std::optional<QString> hint;
    if (bound == 0) hint = QStringLiteral("من...");
    if (bound == 1) hint = QStringLiteral("إلى...");
    line->addWidget(parameter ? buildBadge(bound, value, boundLabel(bound)) : buildDirect(bound, value, hint), 1);
    line->addWidget(buildToggle(bound, parameter));
    return half;
}

QWidget* SimpleQueryValueInput::buildBadge(int bound, const Json& value, const QString& labelText) {
    const design::ControlTheme theme = design::controlThemeFor(this);
    auto* box = new QFrame(this);
    box->setObjectName(halfName("value-badge", bound));
    box->setFixedHeight(40);
    QColor fill = theme.primary;
    fill.setAlphaF(0.08);
    QColor border = theme.primary;
    border.setAlphaF(0.4);
    // The selector uses the object name, so the name has to be set before this line. HexArgb keeps
    // the alpha of the two colours, which a plain name() would drop.
    box->setStyleSheet(QStringLiteral("QFrame#%1 { background: %2; border: 1px solid %3; border-radius: 8px; }")
                           .arg(box->objectName(), fill.name(QColor::HexArgb), border.name(QColor::HexArgb)));
    auto* line = design::paddedRow(box, QMargins(8, 0, 8, 0));
    auto* help = new design::IconView(box);
    help->setIcon(QStringLiteral("help_outline"), 16, theme.primary);
    help->setToolTip(QStringLiteral("معلمة استعلام (يُطلب إدخالها عند التشغيل)"));
    line->addWidget(help);
    auto* field = new QLineEdit(textForm(value), box);
    field->setObjectName(halfName("value-field", bound));
    field->setFrame(false);
    QFont bold = field->font();
    bold.setBold(true);
    field->setFont(bold);
    QColor hint = theme.primary;
    hint.setAlphaF(0.6);
    field->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; color: %1; }").arg(theme.primary.name()));
    field->setPlaceholderText(u'[' + labelText + u']');
    // textEdited fires for the user's typing but not for setText, so the update in refreshText is
    // not sent back as an edit.
    connect(field, &QLineEdit::textEdited, this,
            [this, bound](const QString& text) { send(bound, FilterEditorRules::badgeTextValue(text)); });
    line->addWidget(field, 1);
    return box;
}

QWidget* SimpleQueryValueInput::buildDirect(int bound, const Json& value, const std::optional<QString>& hintOverride) {
    const QString type = member_.dataType.toUpper();
    const QStringList options = FilterEditorRules::optionValues(member_);
    QWidget* input = nullptr;
    // Listed options come before the data type: a BOOLEAN or DATE member that has them gets this
    // dropdown, and its choice is sent as text.
    if (!options.isEmpty()) {
        design::NuvraDropdown<QString>::Params params;
        for (const QString& option : options) params.options.push_back({option, option});
        // A stored value that is not among the options leaves the dropdown without a selection,
        // and value_ stays untouched until the user chooses.
        if (options.contains(textForm(value))) params.value = textForm(value);
        params.hint = hintOverride.value_or(QStringLiteral("اختر..."));
        params.onChanged = [this, bound](const QString& chosen) { send(bound, toStdString(chosen)); };
        input = new design::NuvraDropdown<QString>(
            std::move(params), [](const QString& v) { return v; }, this);
    } else if (type == QLatin1String("BOOLEAN")) {
        design::NuvraDropdown<bool>::Params params;
        params.options = {{true, QStringLiteral("نعم (صحيح)")}, {false, QStringLiteral("لا (خطأ)")}};
        params.value = FilterEditorRules::shownBoolean(value);
        params.hint = hintOverride.value_or(QStringLiteral("اختر (نعم / لا)..."));
        params.onChanged = [this, bound](const bool& chosen) { send(bound, chosen); };
        input = new design::NuvraDropdown<bool>(
            std::move(params), [](const bool& v) { return v ? QStringLiteral("true") : QStringLiteral("false"); }, this);
    } else if (type == QLatin1String("DATE") || type == QLatin1String("DATETIME")) {
        // The date is sent as yyyy-MM-dd text for DATETIME as well, so a choice made here carries
        // no time of day.
        input = new design::NuvraDatePicker(
            {.label = QString(),
             .value = FilterEditorRules::shownDate(value),
             .onChanged = [this,
                           bound](const QDate& date) { send(bound, toStdString(date.toString(QStringLiteral("yyyy-MM-dd")))); },
             .hint = hintOverride.value_or(QStringLiteral("اختر التاريخ..."))},
            this);
    } else {
        const bool number = type == QLatin1String("INTEGER") || type == QLatin1String("DECIMAL");
        // The handler can capture type because the data type is part of the shape: a member of
        // another type gets a new field. The number keyboard is a help for input; directTextValue
        // decides what the text becomes.
        auto* field = new design::NuvraTextField(
            {.hint = hintOverride.value_or(FilterEditorRules::builderText(u"report_query_value_hint")),
             .initialValue = textForm(value),
             .onChanged = [this, bound,
                           type](const QString& text) { send(bound, FilterEditorRules::directTextValue(text, type)); },
             .keyboardType = number ? std::optional(design::NuvraKeyboardType::number) : std::nullopt},
            this);
        input = field;
    }
    input->setObjectName(halfName("value-input", bound));
    return input;
}

QWidget* SimpleQueryValueInput::buildToggle(int bound, bool parameterMode) {
    const design::ControlTheme theme = design::controlThemeFor(this);
    auto* toggle = new QToolButton(this);
    toggle->setObjectName(halfName("btn-parameter-toggle", bound));
    toggle->setText(QStringLiteral("[?]"));
    toggle->setFixedSize(36, 38);
    toggle->setCheckable(true);
    toggle->setChecked(parameterMode);
    QFont font = toggle->font();
    font.setBold(true);
    font.setPixelSize(12);
    toggle->setFont(font);
    if (parameterMode) {
        QColor fill = theme.primary;
        fill.setAlphaF(0.15);
        toggle->setStyleSheet(
            QStringLiteral("QToolButton { background: %1; border: 1px solid %2; color: %2; border-radius: 6px; }")
                .arg(fill.name(QColor::HexArgb), theme.primary.name()));
        toggle->setToolTip(QStringLiteral("معلمة استعلام (يُطلب إدخالها عند التشغيل) - انقر للتحويل إلى قيمة مباشرة"));
    } else {
        toggle->setToolTip(QStringLiteral("تحويل إلى معلمة استعلام تُطلب عند التشغيل (مثل استعلامات MS Access)"));
    }
    // Leaving parameter mode sends null and so drops the parameter's text. Entering it replaces
    // the direct value with the label in brackets: a member labelled Price gives [Price]. The
    // owner's next setInputs then finds a changed shape and rebuilds the half in the other mode.
    connect(toggle, &QToolButton::clicked, this, [this, bound, parameterMode] {
        send(bound, parameterMode ? Json() : Json(toStdString(u'[' + boundLabel(bound) + u']')));
    });
    return toggle;
}

// Handlers call this instead of holding the callback themselves, so controls kept over several
// updates still use the latest onChanged_.
void SimpleQueryValueInput::send(int bound, const Json& value) {
    if (!onChanged_) return;
    if (bound < 0) {
        onChanged_(value);
        return;
    }
    // With [10, 20] stored, sending 25 for bound 1 reports [10, 25]; with nothing stored it
    // reports [null, 25]. value_ itself changes in setInputs alone, so the owner has to hand the
    // new pair back before the other half is edited, or that edit would carry the old end.
    Json pair = Json::array({boundValue(value_, 0), boundValue(value_, 1)});
    pair[std::size_t(bound)] = value;
    onChanged_(pair);
}

// Brings a kept text control up to date with the incoming value. Dropdowns and date pickers match
// neither search and need nothing here, as their value is part of the shape.
void SimpleQueryValueInput::refreshText(int bound, const Json& value) {
    QLineEdit* field = findChild<QLineEdit*>(halfName("value-field", bound));
    if (field) {
        // The text is converted the way an edit converts it. If it already yields the incoming
        // value, as when an edit comes back from the owner, it stays as typed and the cursor does
        // not move.
        if (FilterEditorRules::badgeTextValue(field->text()) == value) return;
    } else if (auto* text = findChild<design::NuvraTextField*>(halfName("value-input", bound))) {
        field = text->lineEdit();
        if (!field || FilterEditorRules::directTextValue(field->text(), member_.dataType) == value) return;
    }
    if (!field) return;
    // Keeps the field's signals quiet while the text is replaced, so that an update from outside
    // is not reported as a new edit.
    const QSignalBlocker blocker(field);
    field->setText(textForm(value));
}

}  // namespace nuvra::reporting
