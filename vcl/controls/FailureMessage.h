// What the error box says for a failure that escaped the program's code: the
// sorting of failures that every guard of the class library shares.
#pragma once

#include <exception>
#include <optional>
#include <string>

// The code page 932 text to show for the failure, or none where it is dropped
// unseen (EAbort, or no failure at all). An Exception gives its message, exhausted
// memory a message of its own, any other std::exception its what(), and anything
// else an empty text.
std::optional<std::string> FailureMessage(std::exception_ptr failure);
// The same for a guard that shows every failure, EAbort's message included:
// the entry's, where nothing goes on after it.
std::string ErrorBoxText(std::exception_ptr failure);
