#pragma once

#include <QObject>
#include <QString>

namespace nuvra::theme {

// Tells whoever builds text styles that a downloadable family has become
// usable, so styles bound while it was loading can be built again.
class FontLoadEvents : public QObject {
    Q_OBJECT
public:
    static FontLoadEvents& instance();

signals:
    void familyLoaded(const QString& family);
};

}  // namespace nuvra::theme
