// The process entry: creates the main window and runs the message loop, with
// the guard that shows a start-up failure in the error box. The exit code is 0
// on every path, and the command line is never read.
#include "shell/Unit1.h"
#include "vcl/controls/Application.h"

#include <exception>

int main()
{
    try {
        Application->Initialize();
        Application->CreateForm(Form1);
        Application->Run();
    } catch (...) {
        Application->ShowException(std::current_exception());
    }
    return 0;
}
