// The launcher of an installed Zobrilo on Windows, what zobrilo-start is on Linux: the Start
// menu's entries run it. The program reads its pictures from .\Zasoby and writes the copy of the
// last recording there, and an installed program's own folder is not the user's to write, so
// each user gets a folder of their own, %APPDATA%\zobrilo, whose Zasoby is filled from the
// installed base the first time only. A Zasoby that is already there is the user's: it is never
// written to, whatever it holds, and the program starts on it as it is. With --pracownia it
// starts the workshop on the same folder.
//
// The viewer started here is given the profile started last from here, as on Linux: its name is
// kept in %APPDATA%\zobrilo\profil-z-menu (UTF-8, one line), "Dziecko" at the first start; a
// profile named in the arguments (--profil NAME, --profil=NAME) is the one started and
// remembered. Only in the user's folder: a new profile takes the folder it starts in for its
// pictures' folder, and that must be the user's own Zasoby, never the installed one.
//
// The Windows API alone: it runs before the program, and so should start in no time.
#include <string>
#include <vector>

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

const wchar_t DomyslnyProfil[] = L"Dziecko";
const wchar_t PlikProfiluZMenu[] = L"profil-z-menu";

// One line to the standard error, when the launcher was given one (started from a console
// with its error redirected); from the Start menu there is none and nothing is said.
void Powiedz(const std::wstring &tekst)
{
    const HANDLE bledy = GetStdHandle(STD_ERROR_HANDLE);
    if (bledy == nullptr || bledy == INVALID_HANDLE_VALUE)
        return;
    const std::wstring wiersz = L"zobrilo-start: " + tekst + L"\n";
    const int n = WideCharToMultiByte(CP_UTF8, 0, wiersz.data(), int(wiersz.size()), nullptr, 0, nullptr, nullptr);
    std::string utf8(size_t(n > 0 ? n : 0), '\0');
    if (n > 0 && WideCharToMultiByte(CP_UTF8, 0, wiersz.data(), int(wiersz.size()), utf8.data(), n, nullptr, nullptr) == n) {
        DWORD zapisane = 0;
        WriteFile(bledy, utf8.data(), DWORD(utf8.size()), &zapisane, nullptr);
    }
}

// The argument as CommandLineToArgvW and the C runtime read it back.
void DopiszArgument(std::wstring &wiersz, const std::wstring &arg)
{
    wiersz += L' ';
    if (!arg.empty() && arg.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
        wiersz += arg;
        return;
    }
    wiersz += L'"';
    for (size_t i = 0;; ++i) {
        size_t ukosniki = 0;
        while (i < arg.size() && arg[i] == L'\\') {
            ++i;
            ++ukosniki;
        }
        if (i == arg.size()) {
            wiersz.append(ukosniki * 2, L'\\');
            break;
        }
        if (arg[i] == L'"')
            wiersz.append(ukosniki * 2 + 1, L'\\');
        else
            wiersz.append(ukosniki, L'\\');
        wiersz += arg[i];
    }
    wiersz += L'"';
}

// Runs the command line in the folder; with `kod`, waits for its end and gives its exit code.
bool Uruchom(std::wstring wiersz, const std::wstring &folder, DWORD flagi, DWORD *kod = nullptr)
{
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    if (!CreateProcessW(nullptr, wiersz.data(), nullptr, nullptr, FALSE, flagi, nullptr, folder.c_str(), &si, &pi))
        return false;
    CloseHandle(pi.hThread);
    bool dobrze = true;
    if (kod) {
        // It ends before any window; one that hangs is not waited for past this.
        if (WaitForSingleObject(pi.hProcess, 30000) != WAIT_OBJECT_0) {
            TerminateProcess(pi.hProcess, 1);
            dobrze = false;
        } else {
            dobrze = GetExitCodeProcess(pi.hProcess, kod) != 0;
        }
    }
    CloseHandle(pi.hProcess);
    return dobrze;
}

// Whether the viewer takes the name for a profile's name. The rules are the viewer's own, so it
// is asked: its options are read in order, a refused --profil ends it with code 2 before
// --version is reached, and --version ends it before any window. Any other failure is the
// program's own trouble and is left for its real start to show.
bool PrzyjetyProfil(const std::wstring &przegladarka, const std::wstring &folder, const std::wstring &nazwa)
{
    if (nazwa == DomyslnyProfil)
        return true;
    std::wstring wiersz = L"\"" + przegladarka + L"\"";
    DopiszArgument(wiersz, L"--profil=" + nazwa);
    DopiszArgument(wiersz, L"--version");
    DWORD kod = 0;
    return !Uruchom(wiersz, folder, CREATE_NO_WINDOW, &kod) || kod != 2;
}

// The name profil-z-menu keeps, when it is a plain file of one line of UTF-8 (its line end, \n
// or \r\n, left off); else false.
bool CzytajProfilZMenu(const std::wstring &plik, std::wstring &nazwa)
{
    const HANDLE h = CreateFileW(plik.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return false;
    std::string dane(1025, '\0');
    DWORD przeczytane = 0;
    const bool dobrze = GetFileType(h) == FILE_TYPE_DISK
                        && ReadFile(h, dane.data(), DWORD(dane.size()), &przeczytane, nullptr) && przeczytane <= 1024;
    CloseHandle(h);
    if (!dobrze)
        return false;
    dane.resize(przeczytane);
    while (!dane.empty() && dane.back() == '\n')
        dane.pop_back();
    if (!dane.empty() && dane.back() == '\r')
        dane.pop_back();
    if (dane.find('\n') != std::string::npos || dane.find('\0') != std::string::npos)
        return false;
    if (dane.empty()) {
        nazwa.clear();
        return true;
    }
    const int n = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, dane.data(), int(dane.size()), nullptr, 0);
    if (n <= 0)
        return false;
    nazwa.assign(size_t(n), L'\0');
    return MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, dane.data(), int(dane.size()), nazwa.data(), n) == n;
}

// Writes the name beside profil-z-menu and renames it over, so that a start broken off leaves the
// earlier name or the new one.
void ZapamietajProfil(const std::wstring &folder, const std::wstring &nazwa)
{
    const std::wstring plik = folder + L"\\" + PlikProfiluZMenu;
    std::wstring dotychczasowa;
    if (CzytajProfilZMenu(plik, dotychczasowa) && dotychczasowa == nazwa)
        return;
    const int n = WideCharToMultiByte(CP_UTF8, 0, nazwa.data(), int(nazwa.size()), nullptr, 0, nullptr, nullptr);
    std::string utf8(size_t(n > 0 ? n : 0), '\0');
    if (n > 0)
        WideCharToMultiByte(CP_UTF8, 0, nazwa.data(), int(nazwa.size()), utf8.data(), n, nullptr, nullptr);
    utf8 += '\n';
    const std::wstring tymczasowy = folder + L"\\." + PlikProfiluZMenu + L"." + std::to_wstring(GetCurrentProcessId());
    const HANDLE h = CreateFileW(tymczasowy.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    bool dobrze = h != INVALID_HANDLE_VALUE;
    if (dobrze) {
        DWORD zapisane = 0;
        dobrze = WriteFile(h, utf8.data(), DWORD(utf8.size()), &zapisane, nullptr) && zapisane == utf8.size()
                 && FlushFileBuffers(h);
        CloseHandle(h);
        dobrze = dobrze && MoveFileExW(tymczasowy.c_str(), plik.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
        if (!dobrze)
            DeleteFileW(tymczasowy.c_str());
    }
    if (!dobrze)
        Powiedz(L"could not write " + plik + L"; the next start from the menu may not open profile " + nazwa);
}

// The profile the viewer is to be given; empty when the arguments name one themselves.
std::wstring ProfilZMenu(const std::wstring &przegladarka, const std::wstring &folder, const std::vector<std::wstring> &argumenty)
{
    bool nazwany = false;
    std::wstring nazwa;
    for (size_t i = 0; i < argumenty.size(); ++i) {
        const std::wstring &a = argumenty[i];
        if (a == L"--profil") {
            // With nothing after it, the viewer says what is missing.
            if (i + 1 >= argumenty.size())
                return {};
            nazwany = true;
            nazwa = argumenty[++i];
        } else if (a.compare(0, 9, L"--profil=") == 0) {
            nazwany = true;
            nazwa = a.substr(9);
        }
    }
    if (nazwany) {
        // A name the viewer refuses is its to explain (code 2); it is not remembered.
        if (PrzyjetyProfil(przegladarka, folder, nazwa))
            ZapamietajProfil(folder, nazwa);
        return {};
    }
    const std::wstring plik = folder + L"\\" + PlikProfiluZMenu;
    if (GetFileAttributesW(plik.c_str()) == INVALID_FILE_ATTRIBUTES) {
        ZapamietajProfil(folder, DomyslnyProfil);
        return DomyslnyProfil;
    }
    if (CzytajProfilZMenu(plik, nazwa) && PrzyjetyProfil(przegladarka, folder, nazwa))
        return nazwa;
    Powiedz(plik + L" names no profile that can be opened; starting profile " + DomyslnyProfil);
    ZapamietajProfil(folder, DomyslnyProfil);
    return DomyslnyProfil;
}

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    int argc = 0;
    wchar_t **argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    std::vector<std::wstring> argumenty;
    for (int i = 1; argv && i < argc; ++i)
        argumenty.emplace_back(argv[i]);
    LocalFree(argv);
    const bool pracownia = !argumenty.empty() && argumenty.front() == L"--pracownia";
    if (pracownia)
        argumenty.erase(argumenty.begin());

    const std::wstring tutaj = FolderProgramu();
    const std::wstring baza = tutaj + L"\\Zasoby";
    std::wstring folder = FolderUzytkownika(baza);
    const bool swoj = !folder.empty();
    // Without a folder of the user's, the program starts on the installed pictures.
    if (!swoj)
        folder = tutaj;

    const std::wstring program = tutaj + (pracownia ? L"\\zobrilo-pracownia.exe" : L"\\zobrilo.exe");
    std::wstring wiersz = L"\"" + program + L"\"";
    if (!pracownia && swoj) {
        const std::wstring profil = ProfilZMenu(program, folder, argumenty);
        if (!profil.empty())
            DopiszArgument(wiersz, L"--profil=" + profil);
    }
    // The other arguments are the program's own and go on to it.
    for (const std::wstring &a : argumenty)
        DopiszArgument(wiersz, a);
    // The workshop is a console program too: from the Start menu it opens no console window.
    const DWORD flagi = pracownia ? CREATE_NO_WINDOW : 0;
    return Uruchom(wiersz, folder, flagi) ? 0 : 1;
}
