; The installer of Zobrilo for Windows, made by tools/windows/build.sh with
;   makensis -DZRODLO=<the package folder> -DWYJSCIE=<installer> -DWERSJA=<version> instalator.nsi
; It installs the package folder into Program Files, with Start menu entries for the viewer and
; the workshop, both through the launcher that copies the picture base to the user's
; %APPDATA%\zobrilo\Zasoby at the first start, and an uninstaller.
; A 64-bit installer for a 64-bit program (it also runs under a 64-bit Wine, which has no 32-bit side).
Target amd64-unicode
SetCompressor /SOLID lzma

!include "MUI2.nsh"
!include "x64.nsh"

Name "Zobrilo ${WERSJA}"
OutFile "${WYJSCIE}"
InstallDir "$PROGRAMFILES64\Zobrilo"
InstallDirRegKey HKLM "Software\Zobrilo" "Folder"
RequestExecutionLevel admin
BrandingText "Zobrilo ${WERSJA}"

!define MUI_ICON "${IKONA}"
!define MUI_UNICON "${IKONA}"
!define KLUCZ_ODINSTALOWANIA "Software\Microsoft\Windows\CurrentVersion\Uninstall\Zobrilo"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Polish"

Function .onInit
    ${IfNot} ${RunningX64}
        MessageBox MB_OK|MB_ICONSTOP "Zobrilo wymaga 64-bitowego systemu Windows."
        Abort
    ${EndIf}
    SetRegView 64
FunctionEnd

Section "Zobrilo"
    SetOutPath "$INSTDIR"
    File /r "${ZRODLO}/*.*"
    WriteUninstaller "$INSTDIR\odinstaluj.exe"

    ; The entries are every user's; each user's pictures are their own (the launcher's copy).
    SetShellVarContext all
    CreateDirectory "$SMPROGRAMS\Zobrilo"
    CreateShortcut "$SMPROGRAMS\Zobrilo\Zobrilo.lnk" "$INSTDIR\zobrilo-start.exe" "" "$INSTDIR\zobrilo.exe" 0
    CreateShortcut "$SMPROGRAMS\Zobrilo\Pracownia Zobrilo.lnk" "$INSTDIR\zobrilo-start.exe" "--pracownia" "$INSTDIR\zobrilo-pracownia.exe" 0
    CreateShortcut "$SMPROGRAMS\Zobrilo\Odinstaluj Zobrilo.lnk" "$INSTDIR\odinstaluj.exe"

    WriteRegStr HKLM "Software\Zobrilo" "Folder" "$INSTDIR"
    WriteRegStr HKLM "${KLUCZ_ODINSTALOWANIA}" "DisplayName" "Zobrilo"
    WriteRegStr HKLM "${KLUCZ_ODINSTALOWANIA}" "DisplayVersion" "${WERSJA}"
    WriteRegStr HKLM "${KLUCZ_ODINSTALOWANIA}" "DisplayIcon" "$INSTDIR\zobrilo.exe"
    WriteRegStr HKLM "${KLUCZ_ODINSTALOWANIA}" "UninstallString" '"$INSTDIR\odinstaluj.exe"'
    WriteRegStr HKLM "${KLUCZ_ODINSTALOWANIA}" "InstallLocation" "$INSTDIR"
    WriteRegDWORD HKLM "${KLUCZ_ODINSTALOWANIA}" "NoModify" 1
    WriteRegDWORD HKLM "${KLUCZ_ODINSTALOWANIA}" "NoRepair" 1
SectionEnd

; The users' own picture folders in %APPDATA% are theirs and stay.
Section "Uninstall"
    SetRegView 64
    SetShellVarContext all
    Delete "$SMPROGRAMS\Zobrilo\Zobrilo.lnk"
    Delete "$SMPROGRAMS\Zobrilo\Pracownia Zobrilo.lnk"
    Delete "$SMPROGRAMS\Zobrilo\Odinstaluj Zobrilo.lnk"
    RMDir "$SMPROGRAMS\Zobrilo"
    RMDir /r "$INSTDIR\Zasoby"
    RMDir /r "$INSTDIR\platforms"
    RMDir /r "$INSTDIR\styles"
    RMDir /r "$INSTDIR\imageformats"
    RMDir /r "$INSTDIR\translations"
    Delete "$INSTDIR\*.exe"
    Delete "$INSTDIR\*.dll"
    Delete "$INSTDIR\CZYTAJ.txt"
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${KLUCZ_ODINSTALOWANIA}"
    DeleteRegKey HKLM "Software\Zobrilo"
SectionEnd
