// Reads the executable to test from HEX2ASCII_EXE (ctest sets it to the
// installed program) and starts it on a desktop of its own.
#include "tests/e2e/harness/ProgramFixture.h"

#include <cstdlib>

namespace e2e {

void ProgramFixture::SetUp()
{
    const char* executable = std::getenv("HEX2ASCII_EXE");
    ASSERT_NE(executable, nullptr) << "HEX2ASCII_EXE must name the installed program to test";
    desktop_ = std::make_unique<Desktop>();
    program_ = std::make_unique<ProgramUnderTest>(*desktop_, executable);
}

void ProgramFixture::TearDown()
{
    program_.reset();
    desktop_.reset();
}

}  // namespace e2e
