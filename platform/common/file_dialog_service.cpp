/*
 * Plays back queued dialog answers, one per call, after recording the request, and shapes opened
 * files by the request's options.
 */
#include "platform/common/file_dialog_service.h"

namespace nuvra {

QCoro::Task<std::vector<PickedFile>> ScriptedFileDialogService::openFiles(OpenFilesRequest request) {
    openRequests.push_back(request);
    if (openAnswers.empty()) co_return std::vector<PickedFile>{};
    auto answer = std::move(openAnswers.front());
    openAnswers.pop_front();
    if (!request.multiple && answer.size() > 1) answer.resize(1);
    // The real dialog's reading rules, applied to the scripted files.
    for (PickedFile& file : answer) {
        // Set before any bytes are cleared: a size of -1 is measured from them, so "ABCD" becomes
        // 4 and stays 4 once they are gone.
        file.size = file.sizeInBytes();
        if (!request.withBytes || (request.maxBytes && file.size > *request.maxBytes)) file.bytes.clear();
    }
    co_return answer;
}

QCoro::Task<std::optional<QString>> ScriptedFileDialogService::saveLocation(SaveFileRequest request) {
    saveRequests.push_back(request);
    if (saveAnswers.empty()) co_return std::nullopt;
    auto answer = std::move(saveAnswers.front());
    saveAnswers.pop_front();
    co_return answer;
}

}  // namespace nuvra
