// Prints the caption of the window Windows has in the foreground, in UTF-8:
// what the Wine tests ask Windows itself, where the window manager of the
// display may stack windows otherwise.
#include <cstdio>
#include <windows.h>

int main() {
    wchar_t caption[512] = {};
    GetWindowTextW(GetForegroundWindow(), caption, 512);
    char text[2048] = {};
    WideCharToMultiByte(CP_UTF8, 0, caption, -1, text, sizeof text, nullptr, nullptr);
    std::printf("%s\n", text);
    return 0;
}
