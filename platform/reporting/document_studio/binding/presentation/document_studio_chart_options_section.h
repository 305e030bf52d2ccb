/*
 * Declares the chart options section, the parameters that drive it and the palette chip it uses.
 * The section works on values supplied through setParams and reports edits by two routes, text
 * controllers for free text and setter functions for everything else.
 */
#pragma once

#include "platform/design_system/design_forward.h"
#include "platform/reporting/document_studio/binding/authoring/document_studio_chart_binding_controller.h"
#include "platform/reporting/document_studio/localization/platform_document_studio_localizations.h"

#include <QAbstractButton>
#include <QFrame>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QSlider;
class QToolButton;

namespace nuvra::reporting {

// The controllers are raw pointers that the section doesn't delete. It keeps them in params_ and
// writes through them on later keystrokes, so each must stay alive until another setParams
// replaces it or the section is gone. Null is accepted and shows an empty field.
struct ChartOptionsParams {
    QString chartType;
    bool enabled = true;
    StudioTextController* subtitle = nullptr;
    StudioTextController* xAxisTitle = nullptr;
    StudioTextController* yAxisTitle = nullptr;
    StudioTextController* palette = nullptr;
    bool showLegend = false;
    QString legendPosition;
    bool showLabels = false;
    bool showGrid = true;
    QString labelRotation;
    QString sortingDirection;
    // Empty means no limit, and setTopN reports that same state as nullopt.
    std::optional<int> topN;
    bool lineSmooth = false;
    // The slider works in whole steps from 0 to 16, so a fractional or larger value is shown
    // adjusted while this one stays unchanged.
    double barRadius = 4;
    int fontSize = 11;
    std::function<void(bool)> setShowLegend, setShowLabels, setShowGrid, setLineSmooth;
    std::function<void(const QString&)> setLegendPosition, setLabelRotation, setSortingDirection;
    std::function<void(std::optional<int>)> setTopN;
    std::function<void(double)> setBarRadius;
    std::function<void(int)> setFontSize;
};

// A preset's name after its first three colours as dots.
class PalettePresetChip final : public QAbstractButton {
public:
    PalettePresetChip(QString name, QStringList colours, QWidget* parent = nullptr);
    const QStringList& colours() const { return colours_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStringList colours_;
};

// The presentation options; which ones show depends on the chart type.
class DocumentStudioChartOptionsSection final : public QFrame {
public:
    explicit DocumentStudioChartOptionsSection(const PlatformDocumentStudioLocalizations& texts, QWidget* parent = nullptr);
    void setParams(ChartOptionsParams params);

private:
    // Meant to be called once per field, from the constructor, as each call adds another
    // connection.
    void bindText(QLineEdit* edit, StudioTextController* ChartOptionsParams::*member);

    PlatformDocumentStudioLocalizations texts_;
    ChartOptionsParams params_;
    QToolButton* header_;
    QWidget* content_;
    QLineEdit* subtitle_;
    design::NuvraSwitch* legend_;
    design::NuvraDropdown<QString>* legendPosition_;
    design::NuvraSwitch* labels_;
    // The row holding label and switch is kept next to the switch itself: visibility is set on the
    // row, state on the switch. The same goes for the radius and grid rows.
    QWidget* smoothRow_;
    design::NuvraSwitch* smooth_;
    QWidget* radiusRow_;
    QSlider* radius_;
    QLabel* radiusValue_;
    QWidget* gridRow_;
    design::NuvraSwitch* grid_;
    design::NuvraDropdown<QString>* rotation_;
    QWidget* axisTitles_;
    QLineEdit* xTitle_;
    QLineEdit* yTitle_;
    QLineEdit* palette_;
    QList<PalettePresetChip*> presets_;
    design::NuvraDropdown<int>* fontSize_;
    design::NuvraDropdown<QString>* sorting_;
    design::NuvraDropdown<int>* topN_;
};

}  // namespace nuvra::reporting
