/*
 * Builds the row of markers once and afterwards only rewrites its texts and style sheets. The
 * constructor fills the three arrays and then calls retranslate() and restyle(), which use those
 * pointers unchecked and so must not run earlier. Later, a language change leads to retranslate(),
 * while a new step or a theme change leads to restyle(), which derives every colour from step_ and
 * the current theme.
 */
#include "modules/organization/pages/wizard_step_header.h"

#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/plain_text_label.h"
#include "platform/localization/localization_extension.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>

namespace nuvra::organization {

namespace {

// Same order as labels_: entry 0 is the text of step 1.
const char* const stepKeys[] = {"step1BasicInfo", "step2TaxRegistry", "step3Confirmation"};

// Multiplies the colour's own alpha by the opacity: an opaque colour at 0.2 ends in "0.200", a
// half-transparent one in about "0.100". QString::number writes a dot in every locale, which the
// style sheet needs.
QString rgba(const QColor& color, double opacity = 1.0) {
    return QStringLiteral("rgba(%1,%2,%3,%4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(QString::number(color.alphaF() * opacity, 'f', 3));
}

}  // namespace

WizardStepHeader::WizardStepHeader(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("wizardStepHeader"));
    auto* row = design::flushRow(this, 8);
    for (int i = 0; i < 3; ++i) {
        auto* circle = new QLabel(QString::number(i + 1), this);
        circle->setObjectName(QStringLiteral("wizardStepCircle%1").arg(i + 1));
        circle->setFixedSize(24, 24);
        circle->setAlignment(Qt::AlignCenter);
        auto* label = design::plainText(new QLabel(this));
        label->setObjectName(QStringLiteral("wizardStepLabel%1").arg(i + 1));
        circles_[i] = circle;
        labels_[i] = label;
        row->addWidget(circle);
        row->addWidget(label);
        // Lines stand only between markers, after the first and second. Their stretch of 1 lets
        // them take the spare width while the circles stay fixed.
        if (i < 2) {
            auto* line = new QFrame(this);
            line->setFixedHeight(2);
            line->setMinimumWidth(24);
            lines_[i] = line;
            row->addWidget(line, 1);
        }
    }
    retranslate();
    restyle();
    // With this as the receiver, Qt drops the connection when the header is destroyed.
    connect(design::ControlThemeNotifier::instance(), &design::ControlThemeNotifier::changed, this, &WizardStepHeader::restyle);
}

void WizardStepHeader::setStep(int step) {
    step_ = step;
    restyle();
}

void WizardStepHeader::retranslate() {
    for (int i = 0; i < 3; ++i) labels_[i]->setText(nuvra::tr(stepKeys[i]));
}

void WizardStepHeader::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslate();
    QWidget::changeEvent(event);
}

void WizardStepHeader::restyle() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    const QColor outline = theme.outline;
    // Themes without this colour get the surface slightly darkened; a factor of 110 divides its
    // brightness by 1.1.
    const QColor highest = theme.surfaceContainerHighest.value_or(theme.surface.darker(110));
    for (int i = 0; i < 3; ++i) {
        const int number = i + 1;
        QString circle, label;
        // With step_ at 2, marker 1 is tinted, marker 2 filled with a bold label, and marker 3
        // muted.
        if (number == step_) {
            circle = QStringLiteral("background:%1;color:%2;").arg(rgba(theme.primary), rgba(theme.onPrimary));
            label = QStringLiteral("color:%1;font-weight:bold;").arg(rgba(theme.onSurface));
        } else if (number < step_) {
            circle = QStringLiteral("background:%1;color:%2;").arg(rgba(theme.primary, 0.2), rgba(theme.primary));
            label = QStringLiteral("color:%1;font-weight:normal;").arg(rgba(outline));
        } else {
            circle = QStringLiteral("background:%1;color:%2;").arg(rgba(highest), rgba(outline));
            label = QStringLiteral("color:%1;font-weight:normal;").arg(rgba(outline));
        }
        // The radius is half of the fixed 24 pixel size, which makes the label a circle; change
        // both together.
        circles_[i]->setStyleSheet(circle + QStringLiteral("border-radius:12px;font-size:11px;font-weight:bold;"));
        labels_[i]->setStyleSheet(label + QStringLiteral("font-size:12px;"));
    }
    for (int i = 0; i < 2; ++i) {
        const bool reached = step_ >= i + 2;
        lines_[i]->setStyleSheet(QStringLiteral("background:%1;border:none;").arg(rgba(reached ? theme.primary : outline)));
    }
}

}  // namespace nuvra::organization
