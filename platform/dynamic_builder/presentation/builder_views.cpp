/*
 * Builds the small labels, icons, cards and columns that the builder's panels are composed of, and
 * turns statuses, issues and exceptions into what those panels show. The functions keep no state
 * between calls, apart from one compiled pattern. Panels usually start with scrollingColumn(), add
 * their heading and then take a list from listBelow() to refill later. For failures, errorText()
 * gets the message out of an exception and feedbackError() joins it to a translated prefix.
 */
#include "platform/dynamic_builder/presentation/builder_views.h"

#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icons.h"
#include "platform/design_system/support/plain_text_label.h"
#include "platform/localization/platform_localization_engine.h"

#include <QLabel>
#include <QRegularExpression>
#include <QScrollArea>

#include <algorithm>

namespace nuvra::dynamic_builder::views {

QString text(const char* key) { return PlatformLocalizationEngine::translate(QString::fromLatin1(key)); }

// A pixel size of zero or less keeps the label's font size, and an invalid color, such as a
// default QColor, keeps its text color.
void setLabelLook(QLabel* label, bool bold, const QColor& color, int pixelSize) {
    QFont font = label->font();
    font.setBold(bold);
    if (pixelSize > 0) font.setPixelSize(pixelSize);
    label->setFont(font);
    QPalette palette = label->palette();
    if (color.isValid()) palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

QLabel* label(const QString& text, QWidget* parent, bool bold, const QColor& color, int pixelSize) {
    auto* l = design::plainText(new QLabel(text, parent));
    setLabelLook(l, bold, color, pixelSize);
    return l;
}

void setIcon(QLabel* label, const QString& name, int size, const QColor& color) {
    // The pixel ratio is read once, at this call; a label that moves to a screen with another
    // ratio keeps this pixmap until setIcon() runs again.
    label->setPixmap(design::iconPixmap(name, size, color, label->devicePixelRatioF()));
    label->setFixedSize(size, size);
}

QLabel* icon(const QString& name, int size, const QColor& color, QWidget* parent) {
    auto* l = new QLabel(parent);
    setIcon(l, name, size, color);
    return l;
}

QVBoxLayout* scrollingColumn(QWidget* panel, int spacing) {
    auto* scroll = design::makeFlatScrollArea(panel);
    auto* body = new QWidget(scroll);
    auto* column = design::paddedColumn(body, QMargins(16, 16, 16, 16), spacing);
    // The body already has its layout here, as QScrollArea needs: a layout added after setWidget()
    // would leave the body invisible unless it is shown by hand.
    scroll->setWidget(body);
    auto* outer = design::flushColumn(panel);
    outer->addWidget(scroll);
    return column;
}

QVBoxLayout* listBelow(QVBoxLayout* column) {
    auto* list = new QVBoxLayout();
    list->setSpacing(8);
    column->addLayout(list);
    // Takes up the spare height so that a short list stays at the top. Whatever is added to
    // `column` later lands below this stretch.
    column->addStretch(1);
    return list;
}

void addTitleAndDescription(QVBoxLayout* column, const QString& title, const QString& description) {
    // A layout has a parent widget only once it is installed on one, so `column` must come from a
    // finished body such as scrollingColumn() makes.
    QWidget* body = column->parentWidget();
    const auto theme = design::controlThemeFor(body);
    column->addWidget(label(title, body, true, theme.onSurface, theme.type.titleMedium.pixelSize));
    QLabel* below = label(description, body, false, theme.muted);
    below->setWordWrap(true);
    column->addWidget(below);
}

design::NuvraCard* raisedCard(QWidget* content) {
    design::NuvraCardParams params;
    params.style.variant = design::NuvraCardVariant::raised;
    // Created without a parent; the caller takes it over, usually by adding it to a layout.
    return new design::NuvraCard(content, params);
}

design::NuvraCard* emptyCard(const QString& iconName, const QString& text, const QColor& color, int iconSize) {
    auto* content = new QWidget();
    auto* column = new QVBoxLayout(content);
    column->addWidget(icon(iconName, iconSize, color, content), 0, Qt::AlignHCenter);
    auto* caption = label(text, content, false, color);
    caption->setWordWrap(true);
    caption->setAlignment(Qt::AlignHCenter);
    column->addWidget(caption);
    return raisedCard(content);
}

QColor statusColor(const design::ControlTheme& theme, DefinitionLifecycleStatus status) {
    switch (status) {
    case DefinitionLifecycleStatus::draft: return theme.warning;
    case DefinitionLifecycleStatus::validated: return theme.info;
    case DefinitionLifecycleStatus::published:
    case DefinitionLifecycleStatus::active: return theme.success;
    case DefinitionLifecycleStatus::deprecated: return theme.danger;
    }
    // Reached only by a value outside the cases above, which is then colored like a draft.
    return theme.warning;
}

// With the prefix "Save failed", the text "FormatException: bad input " gives "Save failed: bad
// input". The name before "Exception:" may be empty, and only one such name at the very start is
// removed.
QString feedbackError(const QString& prefix, const QString& errorText) {
    static const QRegularExpression exceptionName(QStringLiteral("^[A-Za-z0-9_]*Exception:\\s*"));
    const QString detail = QString(errorText).replace(exceptionName, QString()).trimmed();
    // Keeps a message that merely repeats the prefix from being shown twice, as in "Save failed:
    // Save failed".
    if (detail.isEmpty() || detail == prefix) return prefix;
    return prefix + QStringLiteral(": ") + detail;
}

// `error` must hold an exception, since rethrowing a null pointer is undefined. Anything not
// derived from std::exception gives an empty text, for which feedbackError() shows the prefix
// alone.
QString errorText(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return {};
    }
}

// Counts errors only; issues of any other severity are left out.
int errorCount(const QList<DefinitionValidationIssue>& issues) {
    return int(std::count_if(issues.begin(), issues.end(),
                             [](const auto& issue) { return issue.severity == ValidationIssueSeverity::error; }));
}

}  // namespace nuvra::dynamic_builder::views
