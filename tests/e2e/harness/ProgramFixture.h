// The GoogleTest fixture of the end-to-end tests: a fresh desktop and a fresh
// copy of the program for every test, so tests are independent and (but for a
// Windows program's, which share a Wine prefix) can run in parallel; all of it
// is stopped in TearDown, also after a failure.
#pragma once

// GoogleTest first: the X headers' macros None and Bool would break its names.
#include <gtest/gtest.h>

#include "tests/e2e/harness/Desktop.h"
#include "tests/e2e/harness/ProgramSession.h"
#include "tests/e2e/harness/ProgramUnderTest.h"

#include <memory>

namespace e2e {

class ProgramFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // What a test changes on its desktop or in its Wine prefix before the program
    // starts, and gives back once the program has ended, before the session does.
    virtual void PrepareDesktop() {}
    virtual void RestoreDesktop() {}

    // The window manager of the test's desktop.
    virtual WindowManagerKind Manager() const { return WindowManagerKind::Openbox; }

    Desktop& Screen() { return *desktop_; }
    ProgramSession& Session() { return *session_; }
    ProgramUnderTest& Program() { return *program_; }

private:
    std::unique_ptr<Desktop> desktop_;
    std::unique_ptr<ProgramSession> session_;
    std::unique_ptr<ProgramUnderTest> program_;
};

}  // namespace e2e
