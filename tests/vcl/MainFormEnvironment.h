// The program's main form for a whole test binary, over the recording back end:
// made through the application object before the first test, as the program's
// entry makes it, shown as Run shows it, and freed after the last test.
#pragma once

#include "shell/Unit1.h"
#include "tests/vcl/fake/FakeToolkit.h"
#include "vcl/controls/Application.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

class MainFormEnvironment : public testing::Environment {
public:
    // made runs between CreateForm and Show, for a binary that looks at the form as it was made.
    explicit MainFormEnvironment(std::function<void()> made = {}) : made_(std::move(made)) {}

    void SetUp() override
    {
        Fake().Reset();
        Application->CreateForm(Form1);
        if (made_) {
            made_();
        }
        Form1->Show();
    }
    void TearDown() override
    {
        delete Form1;
        Form1 = nullptr;
        Fake().Reset();
    }

private:
    std::function<void()> made_;
};
