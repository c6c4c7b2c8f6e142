// The exception classes that the platform and the module raise, and the silent abort.
#pragma once

#include <QByteArray>
#include <QString>
#include <exception>
#include <vector>

namespace tessor {

class Exception : public std::exception {
public:
    explicit Exception(QString message);

    const QString& Message() const { return message_; }
    // The name of the most derived class, without its namespace.
    QString ClassName() const;
    const char* what() const noexcept override { return utf8_.constData(); }

private:
    QString message_;
    QByteArray utf8_;
};

// Cancels the operation in progress; the default handler shows nothing for it.
class EAbort : public Exception {
public:
    EAbort() : Exception("Operation aborted") {}
};

[[noreturn]] void Abort();

class EConvertError : public Exception {
public:
    using Exception::Exception;
};

class EVariantError : public Exception {
public:
    using Exception::Exception;
};

class EListError : public Exception {
public:
    using Exception::Exception;
};

class EPropertyError : public Exception {
public:
    using Exception::Exception;
};

class EAutomationError : public Exception {
public:
    using Exception::Exception;
};

class EDatabaseError : public Exception {
public:
    using Exception::Exception;
};

// A database engine's failure, with every error that the engine listed.
class EDBEngineError : public EDatabaseError {
public:
    struct Error {
        int Code;
        QString Message;
    };

    EDBEngineError(QString message, std::vector<Error> errors)
        : EDatabaseError(std::move(message)), Errors(std::move(errors)) {}

    std::vector<Error> Errors;
};

// The line to another process failed, or was never there.
class ESocketError : public Exception {
public:
    using Exception::Exception;
};

// The line failed after a request had gone out whole: the other end may have done what was asked.
class EAnswerLost : public ESocketError {
public:
    using ESocketError::ESocketError;
};

// A failed call of the operating system.
class EWin32Error : public Exception {
public:
    EWin32Error(QString message, int code) : Exception(std::move(message)), ErrorCode(code) {}

    int ErrorCode;
};

// A file or folder that could not be read or written.
class EInOutError : public Exception {
public:
    EInOutError(QString message, int code) : Exception(std::move(message)), ErrorCode(code) {}

    int ErrorCode;
};

// Raises EListError unless 0 <= index < count.
void CheckIndex(qsizetype index, qsizetype count);

}  // namespace tessor
