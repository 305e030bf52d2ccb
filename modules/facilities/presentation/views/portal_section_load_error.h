#pragma once

#include <QString>
#include <QWidget>

#include <functional>

namespace nuvra::facilities {

// The inline panel shown in place of a section that failed to load, with a
// retry button.
class PortalSectionLoadError : public QWidget {
    Q_OBJECT
public:
    PortalSectionLoadError(const QString& message, std::function<void()> retry, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace nuvra::facilities
