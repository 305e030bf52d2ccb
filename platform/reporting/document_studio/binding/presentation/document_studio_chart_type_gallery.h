#pragma once

#include "platform/reporting/document_studio/localization/platform_document_studio_localizations.h"

#include <QAbstractButton>
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

namespace nuvra::reporting {

// One chart type as a 140-wide tile: icon, title and a two-line hint.
class ChartTypeTile final : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int kWidth = 140;

    ChartTypeTile(QString type, QString title, QString hint, QWidget* parent = nullptr);
    const QString& type() const { return type_; }
    void setSelected(bool selected);
    bool isSelected() const { return selected_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString type_;
    QString hint_;
    bool selected_ = false;
};

// The seven chart types; a tap while enabled selects one (also the current one).
class DocumentStudioChartTypeGallery final : public QWidget {
public:
    DocumentStudioChartTypeGallery(const PlatformDocumentStudioLocalizations& texts, QWidget* parent = nullptr);

    void setParams(const QString& selectedType, bool enabled, std::function<void(const QString&)> onSelected);
    const QList<ChartTypeTile*>& tiles() const { return tiles_; }

private:
    QList<ChartTypeTile*> tiles_;
    bool enabled_ = false;
    std::function<void(const QString&)> onSelected_;
};

// The Material icon of each chart type.
QString chartTypeIcon(const QString& type);

}  // namespace nuvra::reporting
