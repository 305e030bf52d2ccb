#pragma once

#include <QByteArray>
#include <QString>

#include <QCoro/QCoroTask>

#include <vector>

namespace nuvra::design {

// One file handed over by the platform (a drop or a clipboard file).
struct DroppedFile {
    QString name;
    QString path;
    QByteArray bytes;
};

struct ClipboardContents {
    std::vector<DroppedFile> files;
};

// Platform drops and clipboard files. This desktop client has none: the
// bridge reports no drag, no drop and no clipboard files.
class FileDropBridge {
public:
    static QCoro::Task<ClipboardContents> readClipboard();
};

}  // namespace nuvra::design
