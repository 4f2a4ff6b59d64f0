// The class library's failure objects, and its comparison of names. Messages are
// code page 932 text, like every other text of the program.
#pragma once

#include <exception>
#include <string>
#include <string_view>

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

// Whether a and b are the same text with "A" to "Z" taken for "a" to "z", as the
// class library compares the names of components and resources and the keywords
// of a form resource. Every other byte must match exactly, whatever the locale.
bool SameText(std::string_view a, std::string_view b);
