// The form-resource reader's failure: the message leads with where the fault is,
// so that the start-up error box tells the reader which line to look at.
#include "vcl/streaming/DfmTree.h"

#include <string>

namespace {

std::string ReadErrorMessage(std::string_view resource, int line, std::string_view what)
{
    std::string message(resource);
    message += ", line ";
    message += std::to_string(line);
    message += ": ";
    message += what;
    return message;
}

} // namespace

EReadError::EReadError(std::string_view resource, int line, std::string_view what)
    : Exception(ReadErrorMessage(resource, line, what))
{
}
