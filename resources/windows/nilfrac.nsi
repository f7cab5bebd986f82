; The Windows installer: installs the folder made by scripts/windows/paquet.sh
; into Program Files\Nilfrac, adds a Start-menu entry and registers an
; uninstaller in the list of programs. /S installs (and uninstalls) silently.
; Defined by makensis: VERSION, SOURCE (the folder), SORTIE (the installer),
; TAILLE_KIO (its size) and LISTE (a file of the Delete and RMDir lines that
; remove exactly the installed files, so that the uninstaller never removes
; anything else from a folder the user chose).
Unicode true
Target amd64-unicode
!include "MUI2.nsh"
!include "x64.nsh"

Name "Nilfrac"
OutFile "${SORTIE}"
InstallDir "$PROGRAMFILES64\Nilfrac"
RequestExecutionLevel admin
SetCompressor /SOLID lzma
BrandingText "Nilfrac ${VERSION}"
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1036 "ProductName" "Nilfrac"
VIAddVersionKey /LANG=1036 "FileDescription" "Installation de Nilfrac"
VIAddVersionKey /LANG=1036 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1036 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1036 "LegalCopyright" "Licence MIT"

!define MUI_ICON "${SOURCE}\nilfrac.ico"
!define MUI_UNICON "${SOURCE}\nilfrac.ico"
!insertmacro MUI_PAGE_LICENSE "${SOURCE}\LICENCE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\nilfrac.exe"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "French"

!define CLE "Software\Microsoft\Windows\CurrentVersion\Uninstall\Nilfrac"

; For every user of the machine: the 64-bit registry and the common Start menu.
Function .onInit
    SetRegView 64
    SetShellVarContext all
FunctionEnd

Function un.onInit
    SetRegView 64
    SetShellVarContext all
FunctionEnd

Section
    SetOutPath "$INSTDIR"
    File /r "${SOURCE}\*"
    WriteUninstaller "$INSTDIR\desinstaller.exe"
    CreateShortCut "$SMPROGRAMS\Nilfrac.lnk" "$INSTDIR\nilfrac.exe"
    WriteRegStr HKLM "${CLE}" "DisplayName" "Nilfrac"
    WriteRegStr HKLM "${CLE}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${CLE}" "Publisher" "Nilfrac"
    WriteRegStr HKLM "${CLE}" "DisplayIcon" "$INSTDIR\nilfrac.exe"
    WriteRegStr HKLM "${CLE}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${CLE}" "UninstallString" '"$INSTDIR\desinstaller.exe"'
    WriteRegStr HKLM "${CLE}" "QuietUninstallString" '"$INSTDIR\desinstaller.exe" /S'
    WriteRegDWORD HKLM "${CLE}" "NoModify" 1
    WriteRegDWORD HKLM "${CLE}" "NoRepair" 1
    WriteRegDWORD HKLM "${CLE}" "EstimatedSize" ${TAILLE_KIO}
SectionEnd

Section "Uninstall"
    Delete "$SMPROGRAMS\Nilfrac.lnk"
    !include "${LISTE}"
    Delete "$INSTDIR\desinstaller.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${CLE}"
SectionEnd
