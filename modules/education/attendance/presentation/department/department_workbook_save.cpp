/*
 * Awaits the caller's read for the workbook's bytes, then the platform save, and turns the outcome
 * into a toast or silence. The page is held only by a guarded pointer, so it is tested again after
 * each wait, because it can be destroyed while the coroutine is suspended.
 */
#include "modules/education/attendance/presentation/department/department_workbook_save.h"

#include "modules/education/attendance/presentation/department/department_page_support.h"
#include "modules/education/attendance/presentation/education_text.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/external/platform_file_viewer.h"

#include <exception>
#include <optional>

namespace nuvra::attendance {

QCoro::Task<bool> saveDepartmentWorkbook(QPointer<QWidget> page, QWidget* toastOn, WorkbookRead read, QString fileName,
                                         QString savedKey) {
    std::exception_ptr failure;
    std::optional<QString> saved;
    try {
        auto reading = read();
        const QByteArray bytes = co_await std::move(reading);
        if (!page) co_return false;
        auto saving = PlatformFileViewer::download(bytes, fileName);
        saved = co_await std::move(saving);
    } catch (...) {
        // The error is carried out of the handler so that the page check below comes before either
        // toast.
        failure = std::current_exception();
    }
    if (!page) co_return false;
    if (failure) {
        toastEducationError(toastOn, failure);
    } else if (saved) {
        design::NuvraSnackBar::show(toastOn, design::NuvraSnackBarType::success, edutext::et(savedKey));
    }
    co_return true;
}

}  // namespace nuvra::attendance
