// Fuzz target of the form-resource reader: any bytes give a tree or an EReadError
// whose message names the resource and a line; nothing else may escape.
#include "vcl/streaming/DfmTree.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view source(reinterpret_cast<const char*>(data), size);
    try {
        ParseDfm(source, "Fuzz.dfm");
    } catch (const EReadError& error) {
        if (!error.Message().starts_with("Fuzz.dfm, line ")) {
            std::abort();
        }
    }
    return 0;
}
