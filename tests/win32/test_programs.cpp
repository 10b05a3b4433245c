// SPDX-FileCopyrightText: 2026 The PhysicsDemos developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real programs as Windows starts them and shows them: their files carry a Hungarian
// description, version and licence, the manifest and the icon at every size, in under 1 MB;
// --help and --version answer in Hungarian on the output they were given, with no window; a bad
// zoom, a frequency or phase its spin buttons could not reach, an unknown option or a stray
// argument is refused with one line and the usage, exit status 2; --zoom starts the window that
// much larger, and Rividuzivozer's setup shows in its boxes; closing the window ends the program
// with status 0; its animation ticks all the while its own event loop runs.
#include "platform/win32/Utf16.h"
#include "tests/win32/Harness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Each name serves as the test parameter, the name expected at the head of the usage, version and
// error lines, and the stem of the expected OriginalFilename, so it must match the program's own
// spelling exactly.
const std::vector<std::string> Programs{"Rividuzivozer", "Vavedivurar"};

// A name other than "Rividuzivozer" gives the second path, so a third program needs a case of its
// own here.
std::string PathOf(const std::string& program)
{
    return program == "Rividuzivozer" ? RIVIDUZIVOZER_EXE : VAVEDIVURAR_EXE;
}

// A pipe read to its end on a thread of its own, so that neither of two fills while one is read.
class PipeReader {
public:
    PipeReader()
    {
        // TRUE makes both ends of the pipe inheritable, since the child can write only through a
        // handle it inherits.
        SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
        CreatePipe(&read_, &write_, &inherited, 0);
        // The reading end is taken back out of inheritance, so the child receives only the writing
        // one.
        SetHandleInformation(read_, HANDLE_FLAG_INHERIT, 0);
    }
    ~PipeReader()
    {
        Join();
        CloseHandle(read_);
    }
    // The thread holds a pointer to this object and the destructor closes its handle, so a copy
    // would close the same handle twice.
    PipeReader(const PipeReader&) = delete;
    PipeReader& operator=(const PipeReader&) = delete;

    HANDLE Writer() const { return write_; }
    // Once the child has the writing end: this process's copy is closed, and reading begins.
    void Start()
    {
        // The pipe reports its end only when the last writing handle is gone. With this copy still
        // open, ReadFile would wait on after the child's exit, and Join with it.
        CloseHandle(write_);
        thread_ = CreateThread(nullptr, 0, Read, this, 0, nullptr);
    }
    // Waits for the child's end of the pipe to close, then gives all that was read. The thread
    // appends to text_ without a lock, so the text may be read only through here. A second call,
    // such as the destructor's, finds thread_ null and returns at once.
    const std::string& Join()
    {
        if (thread_) {
            WaitForSingleObject(thread_, INFINITE);
            CloseHandle(thread_);
            thread_ = nullptr;
        }
        return text_;
    }

private:
    static DWORD WINAPI Read(void* self)
    {
        auto& reader = *static_cast<PipeReader*>(self);
        char buffer[4096];
        DWORD got = 0;
        // ReadFile fails once the writers are gone and the pipe is empty, which is the normal way
        // out of this loop.
        while (ReadFile(reader.read_, buffer, sizeof buffer, &got, nullptr) && got > 0)
            reader.text_.append(buffer, got);
        return 0;
    }

    HANDLE read_ = nullptr;
    HANDLE write_ = nullptr;
    HANDLE thread_ = nullptr;
    std::string text_;
};

struct Answer {
    // Stands for a program that did not end in time, so that it matches neither 0 nor 2, the
    // statuses the tests expect.
    DWORD status = 0xFFFFFFFF;
    std::string out;
    std::string error;
};

// Starts a program, with its output going to the given pipes if there are any. The caller owns the
// two handles returned and hands them to Ending, which closes them.
PROCESS_INFORMATION Start(const std::string& program, const std::string& arguments, HANDLE out = nullptr,
                          HANDLE error = nullptr)
{
    // The path is quoted because CreateProcessW, given no application name, takes the program from
    // the first token of the line, and a path with spaces would be cut short.
    std::wstring line = L"\"" + Utf16(PathOf(program)) + L"\" " + Utf16(arguments);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    if (out) {
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdOutput = out;
        startup.hStdError = error;
    }
    PROCESS_INFORMATION process{};
    // CreateProcessW may write into the command line, hence the mutable buffer. Handles are
    // inherited only when pipes were given.
    CreateProcessW(nullptr, line.data(), nullptr, nullptr, out != nullptr, 0, nullptr, nullptr, &startup, &process);
    return process;
}

// Waits up to `ms` for the process to end: its exit status, or none.
std::optional<DWORD> Ending(const PROCESS_INFORMATION& process, DWORD ms)
{
    std::optional<DWORD> status;
    if (WaitForSingleObject(process.hProcess, ms) == WAIT_OBJECT_0) {
        DWORD code = 0;
        GetExitCodeProcess(process.hProcess, &code);
        status = code;
    } else {
        // A program that overstays is ended, so that it does not linger after a failed test and
        // its ends of the pipes close, which lets a later Join return. The 99 is not reported: the
        // caller gets an empty result.
        TerminateProcess(process.hProcess, 99);
    }
    // After this the caller's PROCESS_INFORMATION holds closed handles and must not be used again,
    // though its process ID may still have been used before.
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return status;
}

// Runs a program to its end, for at most 20 seconds, and collects its status and both outputs.
Answer Asked(const std::string& program, const std::string& arguments)
{
    PipeReader out, error;
    const PROCESS_INFORMATION process = Start(program, arguments, out.Writer(), error.Writer());
    // Reading starts after the child has inherited the writing ends, as Start closes this
    // process's copies, and before the wait for its exit: a child blocked on a full pipe would not
    // end.
    out.Start();
    error.Start();
    Answer answer;
    answer.status = Ending(process, 20000).value_or(0xFFFFFFFF);
    answer.out = out.Join();
    answer.error = error.Join();
    return answer;
}

// Splits at line feeds and counts only finished lines: "a\nb" gives just "a", and "a\n\n" gives
// "a" and an empty line. A test that looks at a line therefore also requires its line feed.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t end; (end = text.find('\n', from)) != std::string::npos; from = end + 1)
        lines.push_back(text.substr(from, end - from));
    return lines;
}

// Gives null until the process has a visible form, so callers poll it while the program starts.
HWND WindowOf(DWORD processId)
{
    struct Search {
        DWORD process;
        HWND found;
    } search{processId, nullptr};
    // The callback captures nothing, as it must convert to a plain function pointer. The process
    // sought and the window found travel through the LPARAM instead.
    EnumWindows(
        [](HWND window, LPARAM state) {
            auto& search = *reinterpret_cast<Search*>(state);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            wchar_t windowClass[64] = {};
            GetClassNameW(window, windowClass, 64);
            // The class and visibility tests pass over other top-level windows of the same
            // process, including the form itself before it is shown.
            if (owner == search.process && std::wstring(windowClass) == L"PhysicsDemosForm" && IsWindowVisible(window)) {
                search.found = window;
                // FALSE stops the enumeration at the first match.
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// The parameter is a name from Programs, so each TEST_P below runs once per program.
class Program : public testing::TestWithParam<std::string> {};

TEST_P(Program, HelpSaysUsageDescriptionAndOptions)
{
    // The last case has a valid option first: help must still answer, and no window may keep the
    // program from ending.
    for (const char* asked : {"--help", "-h", "--zoom 2 --help"}) {
        SCOPED_TRACE(asked);
        const Answer answer = Asked(GetParam(), asked);
        EXPECT_EQ(answer.status, 0u);
        const std::vector<std::string> lines = Lines(answer.out);
        // An ASSERT, since the checks below index the first two lines.
        ASSERT_GT(lines.size(), 5u) << answer.out;
        EXPECT_EQ(lines[0], "Használat: " + GetParam() + " [kapcsolók]");
        EXPECT_FALSE(lines[1].empty());
        for (const char* option : {"Kapcsolók:", "-h, --help", "-v, --version", "--zoom", "Ctrl++", "Ctrl+0", "F11", "Esc"})
            EXPECT_NE(answer.out.find(option), std::string::npos) << option;
        EXPECT_EQ(answer.error, "");
    }
}

TEST_P(Program, VersionIsTheProjects)
{
    for (const char* asked : {"--version", "-v"}) {
        const Answer answer = Asked(GetParam(), asked);
        EXPECT_EQ(answer.status, 0u);
        // Compares the whole output, so any extra line or missing line feed fails.
        EXPECT_EQ(answer.out, GetParam() + " " PROJECT_VERSION_TEXT "\n");
    }
}

// A command line and a piece of text that its error line must contain: the full sentence, or only
// the part that quotes the value.
struct Refusal {
    const char* arguments;
    const char* says; // in the error line
};

TEST_P(Program, BadArgumentsAreRefusedWithOneLineAndTheUsage)
{
    // In order: above the range, below it in the "=" form, not a number, no value at all, an
    // unknown option, and an argument that is no option.
    const std::vector<Refusal> refusals{
        {"--zoom 7", "A nagyítás 0,5 és 4 közötti szám lehet, nem „7”."},
        {"--zoom=0.25", "A nagyítás 0,5 és 4 közötti szám lehet, nem „0.25”."},
        {"--zoom kétszeres", "nem „kétszeres”."},
        {"--zoom", "Hiányzó érték ez után: „--zoom”."},
        {"--nagyobb", "Ismeretlen kapcsoló: „--nagyobb”."},
        {"ablak", "Váratlan argumentum: „ablak”."},
    };
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.arguments);
        const Answer answer = Asked(GetParam(), refusal.arguments);
        EXPECT_EQ(answer.status, 2u);
        EXPECT_EQ(answer.out, "");
        const std::vector<std::string> lines = Lines(answer.error);
        ASSERT_GT(lines.size(), 2u);
        // rfind with position 0 can match only at the start, so this is a test for a prefix.
        EXPECT_EQ(lines[0].rfind(GetParam() + ": ", 0), 0u) << lines[0];
        EXPECT_NE(lines[0].find(refusal.says), std::string::npos) << lines[0];
        EXPECT_EQ(lines[1], "Használat: " + GetParam() + " [kapcsolók]");
    }
}

TEST(Setup, AValueTheSpinButtonsCouldNotReachIsRefusedWithItsRange)
{
    // 325 lies within 200 to 500 but off the steps of ten, while 510 is on a step but out of
    // range. The separate "-190" must be taken as the value of --fazis, not as an unknown option.
    // The range is written with a true minus sign, the refused value as it was typed.
    const std::vector<Refusal> refusals{
        {"--frekvencia 325", "A(z) frekvencia 200 és 500 közötti, tízzel lépő egész szám lehet, nem „325”."},
        {"--frekvencia=510", "nem „510”."},
        {"--fazis -190", "A(z) fazis −180 és 180 közötti, tízzel lépő egész szám lehet, nem „-190”."},
        {"--fazis kilencven", "nem „kilencven”."},
        {"--veletlen=1", "A(z) „--veletlen” kapcsolónak nincs értéke."},
    };
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.arguments);
        const Answer answer = Asked("Rividuzivozer", refusal.arguments);
        EXPECT_EQ(answer.status, 2u);
        const std::vector<std::string> lines = Lines(answer.error);
        ASSERT_GT(lines.size(), 2u);
        EXPECT_NE(lines[0].find(refusal.says), std::string::npos) << lines[0];
        EXPECT_EQ(lines[1], "Használat: Rividuzivozer [kapcsolók]");
    }
    // The setup options belong to Rividuzivozer alone: the other program must refuse even a value
    // that would be valid there.
    const Answer oscillator = Asked("Vavedivurar", "--frekvencia 320");
    EXPECT_EQ(oscillator.status, 2u);
    // at(0) throws when there is no line, which fails the test instead of reading past the vector.
    EXPECT_EQ(Lines(oscillator.error).at(0), "Vavedivurar: Ismeretlen kapcsoló: „--frekvencia”.");
}

// The texts of the window's edit boxes, and whether its check box is ticked.
std::pair<std::vector<std::string>, bool> ControlsOf(HWND window)
{
    std::pair<std::vector<std::string>, bool> found{{}, false};
    EnumChildWindows(
        window,
        [](HWND control, LPARAM state) {
            auto& found = *reinterpret_cast<std::pair<std::vector<std::string>, bool>*>(state);
            wchar_t kind[32] = {};
            GetClassNameW(control, kind, 32);
            if (lstrcmpiW(kind, L"Edit") == 0) {
                wchar_t text[64] = {};
                // The message is sent directly because GetWindowTextW does not fetch a control's
                // text from another process, whereas Windows carries the WM_GETTEXT buffer across.
                SendMessageW(control, WM_GETTEXT, 64, reinterpret_cast<LPARAM>(text));
                found.first.push_back(Utf8(text));
            } else if (lstrcmpiW(kind, L"Button") == 0) {
                // Each Button found overwrites the result, so this relies on the form having the
                // check box as its only, or last, control of that class.
                found.second = SendMessageW(control, BM_GETCHECK, 0, 0) == BST_CHECKED;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

TEST(Setup, ALessonsSetupShowsInTheBoxes)
{
    const PROCESS_INFORMATION process = Start("Rividuzivozer", "--frekvencia 320 --fazis=90 --veletlen");
    HWND window = nullptr;
    harness::RunEventsUntil([&] { return (window = WindowOf(process.dwProcessId)) != nullptr; }, 15000);
    ASSERT_NE(window, nullptr);
    const auto [boxes, ticked] = ControlsOf(window);
    // The first two boxes hold the values from the command line. The third is set by no argument
    // here. The order is that in which EnumChildWindows visits the controls.
    EXPECT_EQ(boxes, (std::vector<std::string>{"320", "90", "300"}));
    EXPECT_TRUE(ticked);
    // Posted, not sent, so this process does not wait inside the other's closing.
    PostMessageW(window, WM_CLOSE, 0, 0);
    // An empty result differs from an optional holding 0, so a timeout fails here just as a wrong
    // status does.
    EXPECT_EQ(Ending(process, 10000), std::optional<DWORD>(0));
}

// The window's client area is the design's times the zoom; closed, the program ends cleanly.
TEST_P(Program, ZoomedWindowAndACleanExitOnClosing)
{
    // The zoom is given with a decimal comma, the Hungarian way. The empty arguments check the
    // default of 1.
    for (const auto& [arguments, zoom] : std::vector<std::pair<std::string, double>>{{"", 1.0}, {"--zoom 1,5", 1.5}}) {
        SCOPED_TRACE(arguments);
        const PROCESS_INFORMATION process = Start(GetParam(), arguments);
        HWND window = nullptr;
        harness::RunEventsUntil([&] { return (window = WindowOf(process.dwProcessId)) != nullptr; }, 15000);
        ASSERT_NE(window, nullptr);
        RECT outer, client;
        GetWindowRect(window, &outer);
        GetClientRect(window, &client);
        // The sizes are of the whole window at zoom 1, frame included.
        const TSize design = GetParam() == "Rividuzivozer" ? TSize{451, 418} : TSize{283, 283};
        // The frame does not grow with the zoom, so it is taken off the design before multiplying.
        // With a frame 16 wide, 451 at zoom 1.5 gives (451 - 16) * 1.5 = 652.5, which lround makes
        // 653.
        const LONG frameWidth = (outer.right - outer.left) - client.right;
        const LONG frameHeight = (outer.bottom - outer.top) - client.bottom;
        EXPECT_EQ(client.right, std::lround((design.Width - frameWidth) * zoom));
        EXPECT_EQ(client.bottom, std::lround((design.Height - frameHeight) * zoom));
        PostMessageW(window, WM_CLOSE, 0, 0);
        EXPECT_EQ(Ending(process, 10000), std::optional<DWORD>(0));
    }
}

// The wall clock's times of the ticks a program logged (platform/win32/TimingLog.h).
std::vector<double> TickTimes(const std::string& log)
{
    std::vector<double> ticks;
    for (const std::string& line : Lines(log))
        if (line.rfind("tick ", 0) == 0)
            ticks.push_back(std::stod(line.substr(5)));
    return ticks;
}

// The animation's timer starts with the form, before the event loop runs: the loop wakes for its
// first tick and for every one after, not for one burst that the clock makes up and then no more.
TEST_P(Program, ItsAnimationTicksAllTheWhileItsEventLoopRuns)
{
    constexpr int Watched = 1500;
    // The child gets a copy of this process's environment when it is created, so the variable is
    // set just before and removed just after, leaving programs started by later tests without it.
    SetEnvironmentVariableW(L"DEMOS_TIMING_LOG", L"1");
    PipeReader out, error;
    const PROCESS_INFORMATION process = Start(GetParam(), "", out.Writer(), error.Writer());
    SetEnvironmentVariableW(L"DEMOS_TIMING_LOG", nullptr);
    out.Start();
    error.Start();
    HWND window = nullptr;
    harness::RunEventsUntil([&] { return (window = WindowOf(process.dwProcessId)) != nullptr; }, 15000);
    // EXPECT with an if, not ASSERT, so that Ending below still runs and disposes of a program
    // that showed no window.
    EXPECT_NE(window, nullptr);
    if (window) {
        harness::RunEventsFor(Watched);
        PostMessageW(window, WM_CLOSE, 0, 0);
    }
    EXPECT_EQ(Ending(process, 10000), std::optional<DWORD>(0));
    const std::vector<double> ticks = TickTimes(error.Join());
    ASSERT_FALSE(ticks.empty()) << "not one tick";
    // The first and last tick must lie at least 1500 * 2 / 3 = 1000 apart. A burst at the start
    // would give many ticks but a span near zero, which is why the span is checked and not the
    // count.
    EXPECT_GE(ticks.back() - ticks.front(), Watched * 2 / 3) << ticks.size() << " ticks";
}

// What Explorer's Properties, the task bar and the loader read of the .exe, read the same way.
class ProgramFile {
public:
    explicit ProgramFile(const std::string& program)
        : path_(Utf16(PathOf(program)))
        , module_(LoadLibraryExW(path_.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE))
    {
    }
    ~ProgramFile() { FreeLibrary(module_); }
    ProgramFile(const ProgramFile&) = delete;
    ProgramFile& operator=(const ProgramFile&) = delete;

    // A string of the version information, in Hungarian, UTF-8.
    std::string Version(const wchar_t* name) const
    {
        const DWORD size = GetFileVersionInfoSizeW(path_.c_str(), nullptr);
        std::vector<char> data(size);
        if (!size || !GetFileVersionInfoW(path_.c_str(), 0, size, data.data()))
            return {};
        void* value = nullptr;
        UINT length = 0;
        // The block is named by language and code page in hexadecimal: 040E is Hungarian, 04B0 is
        // 1200, Unicode. The same strings under another language would not be found.
        const std::wstring query = std::wstring(L"\\StringFileInfo\\040E04B0\\") + name;
        if (!VerQueryValueW(data.data(), query.c_str(), &value, &length) || length == 0)
            return {};
        // The value points into data, so it must be converted before that buffer goes.
        return Utf8(static_cast<const wchar_t*>(value));
    }

    std::string Manifest() const
    {
        // Resource type 24 is RT_MANIFEST, and 1 is the ID under which a program's own manifest is
        // kept.
        const HRSRC found = FindResourceW(module_, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
        if (!found)
            return {};
        // A resource has no terminating zero, so its length comes from SizeofResource. The string
        // is a copy that outlives the module.
        return {static_cast<const char*>(LockResource(LoadResource(module_, found))), SizeofResource(module_, found)};
    }

    // The width of the icon picture Windows picks for a size.
    int IconWidth(int size) const
    {
        const HICON icon = static_cast<HICON>(LoadImageW(module_, MAKEINTRESOURCEW(1), IMAGE_ICON, size, size, 0));
        if (!icon)
            return 0;
        ICONINFO info{};
        GetIconInfo(icon, &info);
        BITMAP bitmap{};
        // A black-and-white icon has no colour bitmap, only a mask.
        GetObjectW(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof bitmap, &bitmap);
        // GetIconInfo makes new bitmaps that belong to the caller, so both are deleted apart from
        // the icon.
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
        DestroyIcon(icon);
        return bitmap.bmWidth;
    }

    long long Bytes() const
    {
        WIN32_FILE_ATTRIBUTE_DATA attributes{};
        GetFileAttributesExW(path_.c_str(), GetFileExInfoStandard, &attributes);
        // The high half is widened before the shift, as a 32-bit value cannot be shifted by 32.
        return static_cast<long long>(attributes.nFileSizeHigh) << 32 | attributes.nFileSizeLow;
    }

private:
    // Must stay declared before module_, whose initializer reads it: members are initialized in
    // the order of declaration.
    std::wstring path_;
    HMODULE module_;
};

TEST_P(Program, ItsFileSaysWhatItIsInHungarian)
{
    const ProgramFile file(GetParam());
    EXPECT_EQ(file.Version(L"FileDescription"),
              GetParam() == "Rividuzivozer" ? "Hullámcsomagok interferenciája" : "Harmonikus oszcillátor");
    EXPECT_EQ(file.Version(L"ProductName"), "Fizikai demók");
    EXPECT_EQ(file.Version(L"ProductVersion"), PROJECT_VERSION_TEXT);
    EXPECT_EQ(file.Version(L"OriginalFilename"), GetParam() + ".exe");
    EXPECT_NE(file.Version(L"LegalCopyright").find("GPL-3.0-or-later"), std::string::npos);
    EXPECT_LE(file.Bytes(), 1 << 20) << "one file under 1 MB";
}

TEST_P(Program, ItsManifestAsksForCommonControls6AndPerMonitorDpi)
{
    const std::string manifest = ProgramFile(GetParam()).Manifest();
    // The pieces are matched as raw text, so the attribute order and spacing in the manifest
    // count: the version must directly follow the name of the controls.
    for (const char* asked : {"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\"", ">PerMonitorV2",
                              "<activeCodePage", ">UTF-8<", "level=\"asInvoker\""})
        EXPECT_NE(manifest.find(asked), std::string::npos) << asked;
}

TEST_P(Program, ItsIconHasEverySizeWindowsDraws)
{
    const ProgramFile file(GetParam());
    for (const int size : {16, 20, 24, 32, 40, 48, 64, 96, 128, 256})
        EXPECT_EQ(file.IconWidth(size), size);
}

// The names become the suffixes of the tests, as in Both/Program.VersionIsTheProjects/Vavedivurar.
// GoogleTest wants them unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Both, Program, testing::ValuesIn(Programs),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

} // namespace
