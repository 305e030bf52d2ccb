#pragma once

#include <QString>

#include <exception>
#include <string>

namespace nuvra::attendance {

// A failure named by a code the screens and tests match on, whose text
// ("Kind(CODE)" and the like) is fixed when it is thrown.
class CodedError : public std::exception {
public:
    const QString& code() const { return code_; }
    QString toString() const { return QString::fromStdString(text_); }
    const char* what() const noexcept override { return text_.c_str(); }

protected:
    CodedError(QString code, const QString& text) : code_(std::move(code)), text_(text.toStdString()) {}

private:
    QString code_;
    std::string text_;
};

}  // namespace nuvra::attendance
