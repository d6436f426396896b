; SPDX-FileCopyrightText: 2026 Rocket Launcher developers
;
; SPDX-License-Identifier: MIT

; A copy of the program that runs from $INSTDIR: its files can be neither replaced nor deleted,
; so neither an install over it nor an uninstall may begin. Windows lets no one open the file of
; a running program for writing (a sharing violation, whatever the sharing asked for); any other
; failure, such as no right to write there, says nothing about it running.

!define GENERIC_WRITE 0x40000000
!define FILE_SHARE_ALL 7 ; read, write and delete: only the running program itself refuses
!define OPEN_EXISTING 3
!define INVALID_HANDLE_VALUE -1
!define ERROR_SHARING_VIOLATION 32

!macro RUNNING_PROGRAM_FUNCTIONS un
; Pushes 1 where the program in $INSTDIR runs, else 0.
Function ${un}IsProgramRunning
    Push $R0
    Push $R1
    StrCpy $R0 0
    ${If} ${FileExists} "$INSTDIR\${PROGRAM_FILE}"
        System::Call 'kernel32::CreateFileW(w "$INSTDIR\${PROGRAM_FILE}", i ${GENERIC_WRITE}, \
            i ${FILE_SHARE_ALL}, p 0, i ${OPEN_EXISTING}, i 0, p 0) p .R1 ?e'
        Pop $R0 ; the error
        ${If} $R1 <> ${INVALID_HANDLE_VALUE}
            System::Call 'kernel32::CloseHandle(p R1)'
        ${EndIf}
        ${If} $R0 = ${ERROR_SHARING_VIOLATION}
            StrCpy $R0 1
        ${Else}
            StrCpy $R0 0
        ${EndIf}
    ${EndIf}
    Pop $R1
    Exch $R0
FunctionEnd

; Asks the user to close the running program until it is closed (Retry) or the user gives up
; (Cancel): then, and always when silent, it ends the install or uninstall before it changed
; anything, with status 2.
Function ${un}CloseRunningProgram
    Push $R0
    retry:
    Call ${un}IsProgramRunning
    Pop $R0
    ${If} $R0 = 0
        Pop $R0
        Return
    ${EndIf}
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(program_running)" /SD IDCANCEL IDRETRY retry
    DetailPrint "$(program_running)"
    SetErrorLevel 2
    Abort
FunctionEnd
!macroend
