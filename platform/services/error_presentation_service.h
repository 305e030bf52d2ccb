#pragma once

#include <QString>

#include <exception>

namespace nuvra {

// Turns any error into the text shown to the user.
class ErrorPresentationService {
public:
    static ErrorPresentationService& instance();

    // An API error's detail; "msgErrorInvalidFormat" translated for malformed
    // numbers, dates or JSON; otherwise the error's text without "Exception: ".
    QString getLocalizedErrorMessage(const std::exception_ptr& error) const;
    QString getLocalizedErrorMessage(const std::exception& error) const;

private:
    ErrorPresentationService() = default;
};

}  // namespace nuvra
