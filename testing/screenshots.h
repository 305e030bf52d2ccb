#pragma once

#include <QDir>
#include <QImage>
#include <QString>
#include <QWidget>

namespace nuvra::testing {

// Where widget tests put their screenshots: <build>/artifacts/<area>.
inline QString artifactsDir(const QString& area) {
    QString dir = qEnvironmentVariable("NUVRA_ARTIFACTS_DIR");
    if (dir.isEmpty()) dir = QDir::temp().filePath(QStringLiteral("nuvra-artifacts"));
    dir = QDir(dir).filePath(area);
    QDir().mkpath(dir);
    return dir;
}

// Grabs `widget` into <area>/<name>.png and returns the image.
inline QImage saveScreenshot(QWidget* widget, const QString& area, const QString& name) {
    const QImage image = widget->grab().toImage();
    image.save(QDir(artifactsDir(area)).filePath(name + QStringLiteral(".png")));
    return image;
}

}  // namespace nuvra::testing
