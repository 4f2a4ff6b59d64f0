// The class library's failure objects. Messages are code page 932 text, like
// every other text of the program.
#pragma once

#include <exception>
#include <string>

class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}

    const std::string& Message() const noexcept { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

// The silent failure: guards drop it without showing anything.
class EAbort : public Exception {
public:
    using Exception::Exception;
};
