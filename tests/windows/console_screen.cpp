// Starts a console program in a console of its own, as a double click does,
// and prints what that console shows once the program waits for a key (the
// screen's characters, as the user reads them), then presses a key and
// prints how the program ended: "exit <status>", or "ended without waiting".
//   console_screen PROMPT PROGRAM [ARGUMENTS...]
#include <cstdio>
#include <string>
#include <windows.h>

namespace {

// Returns the rows from the top down to the cursor, or empty text if the console can't be
// attached, as when the program has just ended. A process can hold one console at a time, so its
// own is dropped first. It ends attached to none, which pressKey needs.
std::wstring screenOf(DWORD process) {
    std::wstring text;
    FreeConsole();
    if (!AttachConsole(process)) return text;
    const HANDLE screen =
        CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (GetConsoleScreenBufferInfo(screen, &info)) {
        std::wstring row(info.dwSize.X, L' ');
        // The cursor's row counts too, since a prompt usually leaves the cursor behind it: a
        // cursor at row 3 gives four lines.
        for (SHORT y = 0; y <= info.dwCursorPosition.Y; ++y) {
            DWORD read = 0;
            ReadConsoleOutputCharacterW(screen, row.data(), DWORD(row.size()), {0, y}, &read);
            // On a blank row the search gives npos, and npos + 1 wraps to 0, so the row becomes an
            // empty line.
            text += row.substr(0, row.find_last_not_of(L' ') + 1) + L'\n';
        }
    }
    CloseHandle(screen);
    FreeConsole();
    return text;
}

// Attaching fails while a console is still held, so this must follow a screenOf that has let go of
// it.
void pressKey(DWORD process) {
    if (!AttachConsole(process)) return;
    const HANDLE input =
        CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
    INPUT_RECORD key[2] = {};
    for (int i = 0; i < 2; ++i) {
        key[i].EventType = KEY_EVENT;
        // The first record presses the key, the second releases it.
        key[i].Event.KeyEvent.bKeyDown = i == 0;
        key[i].Event.KeyEvent.wRepeatCount = 1;
        key[i].Event.KeyEvent.wVirtualKeyCode = VK_SPACE;
        key[i].Event.KeyEvent.uChar.UnicodeChar = L' ';
    }
    DWORD written = 0;
    WriteConsoleInputW(input, key, 2, &written);
    CloseHandle(input);
    FreeConsole();
}

void print(const std::wstring &text) {
    // A UTF-16 unit takes at most three bytes in UTF-8, so this is always enough.
    std::string bytes(text.size() * 4 + 1, '\0');
    bytes.resize(WideCharToMultiByte(CP_UTF8, 0, text.c_str(), int(text.size()), bytes.data(),
                                     int(bytes.size()), nullptr, nullptr));
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    std::fflush(stdout);
}

} // namespace

int wmain(int argc, wchar_t **argv) {
    if (argc < 3) return 2;
    const std::wstring prompt = argv[1];
    std::wstring command;
    // Each argument gets its own quotes, so one with spaces stays whole: a and b c become "a" "b
    // c".
    for (int i = 2; i < argc; ++i)
        command += std::wstring(i > 2 ? L" \"" : L"\"") + argv[i] + L"\"";
    STARTUPINFOW start = {};
    start.cb = sizeof start;
    PROCESS_INFORMATION started = {};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, CREATE_NEW_CONSOLE,
                        nullptr, nullptr, &start, &started))
        return 2;
    std::wstring screen;
    // The wait is also the pause between looks: 600 times 200 ms is about two minutes. If the
    // prompt never shows, the last screen is still printed and the key pressed.
    for (int tries = 0; tries < 600; ++tries) {
        if (WaitForSingleObject(started.hProcess, 200) == WAIT_OBJECT_0) {
            print(L"ended without waiting\n");
            return 1;
        }
        screen = screenOf(started.dwProcessId);
        if (screen.find(prompt) != std::wstring::npos) break;
    }
    print(screen);
    pressKey(started.dwProcessId);
    if (WaitForSingleObject(started.hProcess, 10000) != WAIT_OBJECT_0) {
        print(L"still running after a key\n");
        return 1;
    }
    DWORD status = 0;
    GetExitCodeProcess(started.hProcess, &status);
    print(L"exit " + std::to_wstring(status) + L"\n");
    return 0;
}
