// The Wine tests' eyes and hands on the Windows desktop: run in the same Wine prefix as the
// program, it reads what Windows knows of the program's window and types as the user does.
//   probe window <caption> <seconds>   waits for the visible top-level window with that caption;
//                                      prints its client size, outer frame, the desktop and which
//                                      icons it has
//   probe keys <caption> <key>...      brings that window to the front and types the keys
//                                      (Tab, S-Tab, Down, Space, Return, C-a, C-c)
//   probe clipboard                    prints the clipboard's text
//   probe close <caption>              asks that window to close, as its close button does
// Texts are printed in UTF-8, whatever the console's code page.
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {
void print(const std::wstring &text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), int(text.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string bytes(size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), int(text.size()), bytes.data(), size, nullptr,
                        nullptr);
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), bytes.data(), DWORD(bytes.size()), &written,
              nullptr);
}

struct Search {
    const wchar_t *caption;
    HWND found;
};

BOOL CALLBACK match(HWND window, LPARAM data) {
    auto *search = reinterpret_cast<Search *>(data);
    wchar_t caption[512] = {};
    GetWindowTextW(window, caption, 512);
    if (IsWindowVisible(window) && std::wcscmp(caption, search->caption) == 0) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

HWND findWindow(const wchar_t *caption, int seconds) {
    for (int waited = 0; waited <= seconds * 10; ++waited) {
        Search search{caption, nullptr};
        EnumWindows(match, reinterpret_cast<LPARAM>(&search));
        if (search.found)
            return search.found;
        Sleep(100);
    }
    return nullptr;
}

void key(WORD code, bool up) {
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = code;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    SendInput(1, &input, sizeof input);
}

bool type(const std::wstring &name) {
    WORD modifier = 0;
    std::wstring rest = name;
    if (rest.size() > 2 && rest[1] == L'-') {
        modifier = rest[0] == L'S' ? VK_SHIFT : rest[0] == L'C' ? VK_CONTROL : 0;
        if (!modifier)
            return false;
        rest = rest.substr(2);
    }
    WORD code = 0;
    if (rest == L"Tab")
        code = VK_TAB;
    else if (rest == L"Down")
        code = VK_DOWN;
    else if (rest == L"Space")
        code = VK_SPACE;
    else if (rest == L"Return")
        code = VK_RETURN;
    else if (rest.size() == 1 && rest[0] >= L'a' && rest[0] <= L'z')
        code = WORD(L'A' + (rest[0] - L'a'));
    else
        return false;
    if (modifier)
        key(modifier, false);
    key(code, false);
    key(code, true);
    if (modifier)
        key(modifier, true);
    // Each key is handled before the next comes, as a user's keys are.
    Sleep(300);
    return true;
}
} // namespace

int wmain(int argc, wchar_t **argv) {
    const std::wstring command = argc > 1 ? argv[1] : L"";
    if (command == L"window" && argc == 4) {
        HWND window = findWindow(argv[2], _wtoi(argv[3]));
        if (!window) {
            print(L"no window\n");
            return 1;
        }
        RECT client = {}, frame = {};
        GetClientRect(window, &client);
        GetWindowRect(window, &frame);
        wchar_t line[512];
        std::swprintf(line, 512, L"client %ldx%ld\nframe %ld,%ld %ldx%ld\ndesktop %d,%d %dx%d\n",
                      client.right, client.bottom, frame.left, frame.top, frame.right - frame.left,
                      frame.bottom - frame.top, GetSystemMetrics(SM_XVIRTUALSCREEN),
                      GetSystemMetrics(SM_YVIRTUALSCREEN), GetSystemMetrics(SM_CXVIRTUALSCREEN),
                      GetSystemMetrics(SM_CYVIRTUALSCREEN));
        print(line);
        // The icons of the caption and of the task bar: the window's own, or its class's.
        const bool small = SendMessageW(window, WM_GETICON, ICON_SMALL, 0) ||
                           SendMessageW(window, WM_GETICON, ICON_SMALL2, 0) ||
                           GetClassLongPtrW(window, GCLP_HICONSM);
        const bool big =
            SendMessageW(window, WM_GETICON, ICON_BIG, 0) || GetClassLongPtrW(window, GCLP_HICON);
        print(std::wstring(L"icons ") + (small ? L"small " : L"") + (big ? L"big" : L"") + L"\n");
        return 0;
    }
    if (command == L"keys" && argc >= 3) {
        HWND window = findWindow(argv[2], 10);
        if (!window)
            return 1;
        SetForegroundWindow(window);
        Sleep(300);
        for (int i = 3; i < argc; ++i) {
            if (!type(argv[i])) {
                print(L"unknown key\n");
                return 2;
            }
        }
        return 0;
    }
    if (command == L"clipboard") {
        if (!OpenClipboard(nullptr))
            return 1;
        HANDLE data = GetClipboardData(CF_UNICODETEXT);
        if (data) {
            const auto *text = static_cast<const wchar_t *>(GlobalLock(data));
            if (text)
                print(text);
            GlobalUnlock(data);
        }
        CloseClipboard();
        return data ? 0 : 1;
    }
    if (command == L"close" && argc == 3) {
        HWND window = findWindow(argv[2], 10);
        if (!window)
            return 1;
        PostMessageW(window, WM_CLOSE, 0, 0);
        return 0;
    }
    print(L"usage: probe window|keys|clipboard|close ...\n");
    return 2;
}
