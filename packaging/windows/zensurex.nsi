; The installer of Zensurex for Windows, made with makensis by
; scripts/package-windows, which defines:
;   VERSION       the version shown to the user ("2.3")
;   FILE_VERSION  the version of four numbers ("2.3.0.0")
;   STAGE         the folder whose files are installed
;   FILES         an include file that deletes them again, made from STAGE
;   ICON          the program's icon
;   OUTFILE       the installer to write
; For the current user, without administrator rights; /S installs and
; uninstalls silently. The uninstaller removes what it installed and
; leaves the user's settings (HKCU\Software\Veltrano) and files alone.
; A 64-bit installer for the 64-bit program; Wine without its 32-bit part runs it too.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!define APP_NAME "Zensurex"
!define PUBLISHER "Veltrano"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Zensurex"

Name "${APP_NAME}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Zensurex"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"

VIProductVersion "${FILE_VERSION}"
VIFileVersion "${FILE_VERSION}"
VIAddVersionKey /LANG=1031 "ProductName" "${APP_NAME}"
VIAddVersionKey /LANG=1031 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1031 "FileVersion" "${FILE_VERSION}"
VIAddVersionKey /LANG=1031 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1031 "LegalCopyright" "${PUBLISHER}"
VIAddVersionKey /LANG=1031 "FileDescription" "Zensurex ${VERSION} Setup"

!include "MUI2.nsh"
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\zensurex.exe"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "German"

Section "Zensurex"
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  File /r "${STAGE}/*.*"
  WriteUninstaller "$INSTDIR\Uninstall.exe"
  CreateShortcut "$SMPROGRAMS\Zensurex.lnk" "$INSTDIR\zensurex.exe"

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${APP_NAME}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\zensurex.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1

  ; Test files open with the program on a double click, for this user.
  WriteRegStr HKCU "Software\Classes\.arbeit" "" "Zensurex.Arbeit"
  WriteRegStr HKCU "Software\Classes\Zensurex.Arbeit" "" "Zensurex-Arbeit"
  WriteRegStr HKCU "Software\Classes\Zensurex.Arbeit\DefaultIcon" "" "$INSTDIR\zensurex.exe,0"
  WriteRegStr HKCU "Software\Classes\Zensurex.Arbeit\shell\open\command" "" '"$INSTDIR\zensurex.exe" "%1"'
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

Section "Uninstall"
  SetShellVarContext current
  Delete "$SMPROGRAMS\Zensurex.lnk"
  ; The installed files by name: a folder the user chose may hold others.
  !include "${FILES}"
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  DeleteRegKey HKCU "Software\Classes\Zensurex.Arbeit"
  ReadRegStr $0 HKCU "Software\Classes\.arbeit" ""
  StrCmp $0 "Zensurex.Arbeit" 0 +2
    DeleteRegKey HKCU "Software\Classes\.arbeit"
SectionEnd
