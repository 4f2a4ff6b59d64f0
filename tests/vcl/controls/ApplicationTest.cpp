// Tests of the application object that need no display: its titles as the
// running executable's file name gives them, its icon, its guard, and CreateForm's
// failure path and main form.
#include "vcl/controls/Application.h"

#include "tests/vcl/fake/FakeToolkit.h"
#include "vcl/controls/Form.h"
#include "vcl/support/IconDecoder.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct TitleCase {
    std::string_view FileName;
    std::string_view DisplayTitle;                 // UTF-8
    std::optional<std::string_view> Title;         // code page 932; none where Title() must throw
};

#ifdef _WIN32
constexpr std::string_view BuiltFileName = "application_tests.exe";
#else
constexpr std::string_view BuiltFileName = "application_tests";
#endif

const TitleCase TitleCases[] = {
    {BuiltFileName, "application_tests", "application_tests"},  // this executable as built
    {"SAMPLE.EXE", "Sample", "Sample"},
    {"my.tool.exe", "my", "my"},
    {"abc.exe", "abc", "abc"},
    {"HEX2ASCII", "Hex2ascii", "Hex2ascii"},
    {"変換ツール.exe", "変換ツール", "\x95\xcf\x8a\xb7\x83\x63\x81\x5b\x83\x8b"},
    {"😀Tool.bin", "😀tool", std::nullopt},
};

// The test that a copy of this executable runs alone; each copy must report that it
// ran just this one, as a filter that matches no test runs nothing and still succeeds.
constexpr std::string_view TitleTest = "ApplicationTitle.MatchesTheRunningExecutable";
const std::string OnlyTheTitleTest = "--gtest_filter=" + std::string(TitleTest);

// File names in UTF-8 on every platform (a std::string path is in the ANSI code page on Windows).
fs::path PathFromUtf8(std::string_view utf8)
{
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string Utf8FileName(const fs::path& path)
{
    const std::u8string name = path.filename().u8string();
    return std::string(name.begin(), name.end());
}

#ifdef _WIN32
fs::path OwnExecutable()
{
    std::wstring buffer(32768, L'\0');
    buffer.resize(GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size())));
    return buffer;
}

int RunProgram(const fs::path& program, const fs::path& report)
{
    // The program's own name first, quoted, as a command line starts.
    std::wstring commandLine = L"\"" + program.native() + L"\" --gtest_brief=1 ";
    commandLine += std::wstring(OnlyTheTitleTest.begin(), OnlyTheTitleTest.end());
    commandLine += L" \"--gtest_output=xml:" + report.native() + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process)) {
        return -1;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD exitCode = 0;
    const bool known = GetExitCodeProcess(process.hProcess, &exitCode) != 0;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return known ? static_cast<int>(exitCode) : -1;
}
#else
fs::path OwnExecutable()
{
    return fs::read_symlink("/proc/self/exe");
}

int RunProgram(const fs::path& program, const fs::path& report)
{
    const std::string output = "--gtest_output=xml:" + report.native();
    const pid_t child = fork();
    if (child == 0) {
        execl(program.c_str(), program.c_str(), OnlyTheTitleTest.c_str(), "--gtest_brief=1", output.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
#endif

// What a run of a copy of this executable left: its exit status and the tests that
// its GoogleTest report says ran to completion, as "Suite.Name".
struct CopyRun {
    int ExitStatus;
    std::vector<std::string> CompletedTests;
};

// The value of one attribute of an XML element's opening tag.
std::string Attribute(std::string_view element, std::string_view name)
{
    const std::string opening = " " + std::string(name) + "=\"";
    const auto start = element.find(opening);
    if (start == std::string_view::npos) {
        return {};
    }
    const auto valueStart = start + opening.size();
    return std::string(element.substr(valueStart, element.find('"', valueStart) - valueStart));
}

// The tests that a GoogleTest XML report shows as run to completion; a skipped
// test, or one never run, is not among them.
std::vector<std::string> CompletedTests(const fs::path& report)
{
    std::ifstream file(report);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::vector<std::string> completed;
    constexpr std::string_view testCase = "<testcase ";
    for (auto at = text.find(testCase); at != std::string::npos; at = text.find(testCase, at + testCase.size())) {
        const std::string_view element = std::string_view(text).substr(at, text.find('>', at) - at);
        if (Attribute(element, "result") == "completed") {
            completed.push_back(Attribute(element, "classname") + "." + Attribute(element, "name"));
        }
    }
    return completed;
}

// Runs a copy of this executable under another file name with just the test that
// checks the titles against that name.
CopyRun RunCopyNamed(const fs::path& directory, std::string_view fileName)
{
    const fs::path copy = directory / PathFromUtf8(fileName);
#ifdef _WIN32
    // Windows keeps a running executable's file from being removed under any of its
    // links, so the directory could not be removed afterwards: a copy, then.
    fs::copy_file(OwnExecutable(), copy, fs::copy_options::overwrite_existing);
#else
    std::error_code linkFailed;
    fs::create_hard_link(OwnExecutable(), copy, linkFailed);
    if (linkFailed) {
        fs::copy_file(OwnExecutable(), copy, fs::copy_options::overwrite_existing);
    }
#endif
    const fs::path report = directory / "report.xml";
    fs::remove(report);   // so that no earlier copy's report speaks for this one
    const int exitStatus = RunProgram(copy, report);
    return {exitStatus, CompletedTests(report)};
}

TEST(ApplicationTitle, MatchesTheRunningExecutable)
{
    const std::string ownName = Utf8FileName(OwnExecutable());
    const auto found = std::ranges::find(TitleCases, std::string_view(ownName), &TitleCase::FileName);
    ASSERT_NE(found, std::end(TitleCases)) << "no expected titles for the file name " << ownName;

    EXPECT_EQ(Application->DisplayTitle(), found->DisplayTitle);
    if (found->Title) {
        EXPECT_EQ(Application->Title(), *found->Title);
    } else {
        EXPECT_THROW(Application->Title(), Exception);
    }
}

TEST(ApplicationTitle, FollowsTheExecutablesFileName)
{
#ifdef _WIN32
    const auto processId = GetCurrentProcessId();
#else
    const auto processId = getpid();
#endif
    const fs::path directory = fs::temp_directory_path() / ("application_tests." + std::to_string(processId));
    fs::create_directories(directory);
    for (const TitleCase& c : TitleCases) {
        SCOPED_TRACE(testing::Message() << "run as " << c.FileName);
        const CopyRun run = RunCopyNamed(directory, c.FileName);
        EXPECT_EQ(run.ExitStatus, 0);
        EXPECT_EQ(run.CompletedTests, std::vector<std::string>{std::string(TitleTest)});
    }
    fs::remove_all(directory);
}

TEST(ApplicationIcon, ComesFromTheIconResourceOnce)
{
    const TIconPicture* icon = Application->TIconPicture();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->Width, 32);
    EXPECT_EQ(icon->Height, 32);
    EXPECT_EQ(Application->TIconPicture(), icon);
}

struct GuardCase {
    const char* Name;
    void (*Work)();
    std::string Reported;   // on standard error, as there is no display to show it on
};

// With no display, the error box's text goes to standard error, under the title.
TEST(Guarded, SortsWhatEscapesAndGoesOn)
{
    Fake().DisplayFails = true;
    const GuardCase cases[] = {
        {"nothing escapes", [] {}, ""},
        {"Exception", [] { throw Exception("the conversion failed"); }, "application_tests: the conversion failed\n"},
        {"EAbort is dropped", [] { throw EAbort("never shown"); }, ""},
        {"exhausted memory", [] { throw std::bad_alloc(); }, "application_tests: メモリが不足しています\n"},
        {"another std::exception", [] { throw std::runtime_error("iconv failed"); }, "application_tests: iconv failed\n"},
        {"anything else", [] { throw 42; }, "application_tests: \n"},
    };
    for (const GuardCase& c : cases) {
        testing::internal::CaptureStderr();
        Application->Guarded(c.Work);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.Reported) << c.Name;
    }
}

// A component that counts its own destruction, to see what a failed form freed.
class TCountedComponent : public TComponent {
public:
    explicit TCountedComponent(TComponent* owner, int& destroyed) : TComponent(owner), destroyed_(destroyed) {}
    ~TCountedComponent() override { ++destroyed_; }

private:
    int& destroyed_;
};

struct FailureCase {
    const char* Name;
    void (*Fail)();
    bool (*IsTheSameFailure)(std::exception_ptr);
};

template <class Failure>
bool Is(std::exception_ptr failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const Failure&) {
        return true;
    } catch (...) {
        return false;
    }
}

const FailureCase FailureCases[] = {
    {"Exception", [] { throw Exception("the form resource is broken"); }, Is<Exception>},
    {"EAbort", [] { throw EAbort(""); }, Is<EAbort>},
    {"bad_alloc", [] { throw std::bad_alloc(); }, Is<std::bad_alloc>},
    {"int", [] { throw 42; }, Is<int>},
};

class TFailingForm;
TFailingForm* FailingForm = nullptr;

// A form whose construction fails after it has built a component of its own.
class TFailingForm : public TForm {
public:
    static inline const FailureCase* Failure = nullptr;
    static inline bool ReferenceWasSet = false;
    static inline int OwnedDestroyed = 0;

    explicit TFailingForm(TComponent* owner) : TForm(owner)
    {
        ReferenceWasSet = FailingForm == this;
        new TCountedComponent(this, OwnedDestroyed);
        Failure->Fail();
    }
};

TEST(CreateForm, ConstructionFailureLeavesTheReferenceNullAndPassesTheFailureOn)
{
    for (const FailureCase& c : FailureCases) {
        SCOPED_TRACE(c.Name);
        TFailingForm::Failure = &c;
        TFailingForm::ReferenceWasSet = false;
        TFailingForm::OwnedDestroyed = 0;
        const int componentsBefore = Application->ComponentCount();

        std::exception_ptr failure;
        try {
            Application->CreateForm(FailingForm);
        } catch (...) {
            failure = std::current_exception();
        }

        ASSERT_TRUE(failure) << "the failure did not come out of CreateForm";
        EXPECT_TRUE(c.IsTheSameFailure(failure));
        EXPECT_EQ(FailingForm, nullptr);
        EXPECT_TRUE(TFailingForm::ReferenceWasSet) << "the reference did not hold the form during its construction";
        EXPECT_EQ(TFailingForm::OwnedDestroyed, 1) << "what the form had built was not freed";
        EXPECT_EQ(Application->ComponentCount(), componentsBefore);
        EXPECT_EQ(Application->MainForm(), nullptr);
    }
}

TForm* PlainForm = nullptr;

// A main form freed before the application is no longer its main form, and the
// next form made becomes the main form in its place.
TEST(CreateForm, AMainFormFreedEarlyIsNoLongerTheMainForm)
{
    Fake().DisplayFails = false;   // the guard's test leaves it failing
    ASSERT_EQ(Application->MainForm(), nullptr);
    Application->CreateForm(PlainForm);
    ASSERT_EQ(Application->MainForm(), PlainForm);
    delete PlainForm;
    EXPECT_EQ(Application->MainForm(), nullptr);

    Application->CreateForm(PlainForm);
    EXPECT_EQ(Application->MainForm(), PlainForm);
    delete PlainForm;
    EXPECT_EQ(Application->MainForm(), nullptr);
}

} // namespace
