; SPDX-FileCopyrightText: 2026 Rocket Launcher developers
;
; SPDX-License-Identifier: MIT

; Administrator rights only where they are needed: the installer and the uninstaller run with the
; user's own (asInvoker), and start themselves again elevated, by Windows' "runas" verb, for what
; only an administrator may do. Each function comes twice, for the installer and, as un., for the
; uninstaller.

!define TOKEN_QUERY 0x0008
!define TokenElevation 20
!define SEE_MASK_NOCLOSEPROCESS 0x00000040
!define SEE_MASK_NOASYNC 0x00000100

!macro RIGHTS_FUNCTIONS un
; Pushes 1 where this process holds an administrator's full rights, else 0: a user whom UAC gave
; a filtered token, or no administrator at all.
Function ${un}IsElevated
    Push $R0
    Push $R1
    Push $R2
    StrCpy $R2 0
    System::Call 'advapi32::OpenProcessToken(p -1, i ${TOKEN_QUERY}, *p .R0) i .R1'
    ${If} $R1 <> 0
        System::Call 'advapi32::GetTokenInformation(p R0, i ${TokenElevation}, *i .R2, i 4, *i .R1)'
        System::Call 'kernel32::CloseHandle(p R0)'
    ${EndIf}
    Pop $R1
    Pop $R0
    Exch $R2
FunctionEnd

; Starts this program again with the parameters on the stack, elevated (Windows asks the user),
; waits for it and replaces the parameters with its exit status, or with "" where it never
; started: the user said no, or no administrator's password was given.
Function ${un}RunElevated
    Exch $R0
    Push $R1
    Push $R2
    ; SHELLEXECUTEINFOW on 64 bits, its padding spelt out.
    System::Call '*(i 112, i ${SEE_MASK_NOCLOSEPROCESS}|${SEE_MASK_NOASYNC}, p $HWNDPARENT, \
        w "runas", w "$EXEPATH", w R0, p 0, i ${SW_SHOWNORMAL}, i 0, p 0, p 0, p 0, p 0, i 0, \
        i 0, p 0, p 0) p .R1'
    System::Call 'shell32::ShellExecuteExW(p R1) i .R2'
    StrCpy $R0 ""
    ${If} $R2 <> 0
        System::Call '*$R1(i, i, p, p, p, p, p, i, i, p, p, p, p, i, i, p, p .R2)'
        System::Call 'kernel32::WaitForSingleObject(p R2, i -1)'
        System::Call 'kernel32::GetExitCodeProcess(p R2, *i .R0)'
        System::Call 'kernel32::CloseHandle(p R2)'
    ${EndIf}
    System::Free $R1
    Pop $R2
    Pop $R1
    Exch $R0
FunctionEnd
!macroend
