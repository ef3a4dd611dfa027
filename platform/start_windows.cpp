// The launcher of an installed Zobrilo on Windows, what zobrilo-start is on Linux: the Start
// menu's entries run it. The program reads its pictures from .\Zasoby and writes the copy of the
// last recording there, and an installed program's own folder is not the user's to write, so
// each user gets a folder of their own, %APPDATA%\zobrilo, whose Zasoby is filled from the
// installed base the first time only. A Zasoby that is already there is the user's: it is never
// written to, whatever it holds, and the program starts on it as it is. With --pracownia it
// starts the workshop on the same folder.
//
// The Windows API alone: it runs before the program, and so should start in no time.
#include <string>

#include <windows.h>
#include <shlobj.h>

namespace {

std::wstring FolderProgramu()
{
    std::wstring sciezka(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, sciezka.data(), DWORD(sciezka.size()));
        if (n < sciezka.size()) {
            sciezka.resize(n);
            break;
        }
        sciezka.resize(sciezka.size() * 2);
    }
    return sciezka.substr(0, sciezka.find_last_of(L'\\'));
}

bool Istnieje(const std::wstring &sciezka)
{
    return GetFileAttributesW(sciezka.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool JestFolderem(const std::wstring &sciezka)
{
    const DWORD a = GetFileAttributesW(sciezka.c_str());
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}

// Copies the folder's files and subfolders; read-only marks are dropped, the copy is the user's.
bool KopiujFolder(const std::wstring &z, const std::wstring &na)
{
    if (!CreateDirectoryW(na.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS)
        return false;
    WIN32_FIND_DATAW wpis;
    const HANDLE szukanie = FindFirstFileW((z + L"\\*").c_str(), &wpis);
    if (szukanie == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_FILE_NOT_FOUND;
    bool dobrze = true;
    do {
        const std::wstring nazwa = wpis.cFileName;
        if (nazwa == L"." || nazwa == L"..")
            continue;
        const std::wstring zrodlo = z + L"\\" + nazwa;
        const std::wstring cel = na + L"\\" + nazwa;
        if (wpis.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            dobrze = KopiujFolder(zrodlo, cel);
        } else {
            dobrze = CopyFileW(zrodlo.c_str(), cel.c_str(), TRUE);
            if (dobrze)
                SetFileAttributesW(cel.c_str(), FILE_ATTRIBUTE_NORMAL);
        }
    } while (dobrze && FindNextFileW(szukanie, &wpis));
    FindClose(szukanie);
    return dobrze;
}

void UsunFolder(const std::wstring &folder)
{
    WIN32_FIND_DATAW wpis;
    const HANDLE szukanie = FindFirstFileW((folder + L"\\*").c_str(), &wpis);
    if (szukanie != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring nazwa = wpis.cFileName;
            if (nazwa == L"." || nazwa == L"..")
                continue;
            const std::wstring sciezka = folder + L"\\" + nazwa;
            if (wpis.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                UsunFolder(sciezka);
            else
                DeleteFileW(sciezka.c_str());
        } while (FindNextFileW(szukanie, &wpis));
        FindClose(szukanie);
    }
    RemoveDirectoryW(folder.c_str());
}

// The user's folder with its Zasoby, filled from the base when it has none; empty when there is
// no such folder to be had.
std::wstring FolderUzytkownika(const std::wstring &baza)
{
    PWSTR dane = nullptr;
    if (SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_CREATE, nullptr, &dane) != S_OK) {
        CoTaskMemFree(dane);
        return {};
    }
    const std::wstring folder = std::wstring(dane) + L"\\zobrilo";
    CoTaskMemFree(dane);
    if (!CreateDirectoryW(folder.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS)
        return {};
    const std::wstring zasoby = folder + L"\\Zasoby";
    if (!Istnieje(zasoby) && JestFolderem(baza)) {
        // Copied under a name of its own and renamed at the end, so that a start broken off half
        // way leaves no half-filled Zasoby that would then count as the user's own.
        const std::wstring tymczasowy = folder + L"\\.Zasoby." + std::to_wstring(GetCurrentProcessId());
        UsunFolder(tymczasowy);
        // No replacing rename: a Zasoby made meanwhile (a second start) is kept.
        if (!KopiujFolder(baza, tymczasowy) || !MoveFileExW(tymczasowy.c_str(), zasoby.c_str(), 0))
            UsunFolder(tymczasowy);
    }
    return folder;
}

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    int argc = 0;
    wchar_t **argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    const bool pracownia = argv && argc > 1 && std::wstring(argv[1]) == L"--pracownia";
    LocalFree(argv);

    const std::wstring tutaj = FolderProgramu();
    const std::wstring baza = tutaj + L"\\Zasoby";
    std::wstring folder = FolderUzytkownika(baza);
    // Without a folder of the user's, the program starts on the installed pictures.
    if (folder.empty())
        folder = tutaj;

    std::wstring wiersz = L"\"" + tutaj + (pracownia ? L"\\zobrilo-pracownia.exe\"" : L"\\zobrilo.exe\"");
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    // The workshop is a console program too: from the Start menu it opens no console window.
    const DWORD flagi = pracownia ? CREATE_NO_WINDOW : 0;
    if (!CreateProcessW(nullptr, wiersz.data(), nullptr, nullptr, FALSE, flagi, nullptr, folder.c_str(), &si, &pi))
        return 1;
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return 0;
}
