; SPDX-FileCopyrightText: 2026 Rocket Launcher developers
;
; SPDX-License-Identifier: MIT

; For whom the installer installs: the current user (the default, in the user's folder for
; programs, with the user's own rights) or all users (under Program Files, where the installer
; starts itself again elevated). /CurrentUser and /AllUsers choose on the command line; else an
; earlier install's choice stands, and its folder too. The folder /D= names is used whatever the
; choice: NSIS's own form (last, unquoted) and the quoted one a Windows shell passes.

Var install_mode ; CurrentUser or AllUsers
Var asked_folder ; what /D= said, or ""
Var mode_given ; 1 where the command line chose the mode: no page asks then
Var mode_page_current_user
Var mode_page_all_users

; The folder of the earlier install for a mode, or "" where there is none.
!macro READ_INSTALL_LOCATION mode result
    ${If} ${mode} == AllUsers
        ReadRegStr ${result} HKLM "${UNINSTALL_KEY}" "InstallLocation"
    ${Else}
        ReadRegStr ${result} HKCU "${UNINSTALL_KEY}" "InstallLocation"
    ${EndIf}
!macroend

; Installs for the mode on the stack: its Start menu and registry hive, and its folder.
Function SetInstallMode
    Exch $R0
    Push $R1
    StrCpy $install_mode $R0
    ${If} $install_mode == AllUsers
        SetShellVarContext all
        StrCpy $INSTDIR "$PROGRAMFILES64\${PROGRAM}"
    ${Else}
        SetShellVarContext current
        GetKnownFolderPath $INSTDIR {5CD7AEE2-2219-4A67-B85D-6C9CE15660CB} ; FOLDERID_UserProgramFiles
        ${If} $INSTDIR == ""
            StrCpy $INSTDIR "$LOCALAPPDATA\Programs"
        ${EndIf}
        StrCpy $INSTDIR "$INSTDIR\${PROGRAM}"
    ${EndIf}
    !insertmacro READ_INSTALL_LOCATION $install_mode $R1
    ${If} $R1 != ""
        StrCpy $INSTDIR $R1
    ${EndIf}
    ${If} $asked_folder != ""
        StrCpy $INSTDIR $asked_folder
    ${EndIf}
    Pop $R1
    Pop $R0
FunctionEnd

; "/D=C:\Some Folder", quoted as a whole, into $asked_folder; NSIS reads only the unquoted form.
Function ReadQuotedFolder
    Push $R0
    Push $R1
    Push $R2
    ${GetParameters} $R0
    StrCpy $R1 0
    ${Do}
        StrCpy $R2 $R0 4 $R1
        ${If} $R2 == ""
            ${Break}
        ${ElseIf} $R2 == '"/D='
            IntOp $R1 $R1 + 4
            StrCpy $R0 $R0 "" $R1
            ${WordFind} $R0 '"' "+1" $asked_folder
            ${Break}
        ${EndIf}
        IntOp $R1 $R1 + 1
    ${Loop}
    Pop $R2
    Pop $R1
    Pop $R0
FunctionEnd

; The parameters for the elevated copy: what this one was told, for all users.
Function ElevatedParameters
    Push $R0
    Push $R1
    StrCpy $R0 "/AllUsers"
    ${If} ${Silent}
        StrCpy $R0 "/S $R0"
    ${EndIf}
    ${GetParameters} $R1
    ClearErrors
    ${GetOptions} $R1 "/RemoveOtherInstall" $R1
    ${IfNot} ${Errors}
        StrCpy $R0 "$R0 /RemoveOtherInstall"
    ${EndIf}
    ${If} $asked_folder != ""
        StrCpy $R0 "$R0 /D=$asked_folder" ; last and unquoted, as NSIS reads it
    ${EndIf}
    Pop $R1
    Exch $R0
FunctionEnd

; Hands the install for all users to an elevated copy of the installer, and ends with its status.
; Pushes nothing and returns where Windows did not start it.
Function InstallElevated
    Push $R0
    Call ElevatedParameters
    ; The copy must not find this one running.
    System::Call 'kernel32::CloseHandle(p $setup_mutex)'
    Call RunElevated
    Pop $R0
    ${If} $R0 != ""
        SetErrorLevel $R0
        Quit
    ${EndIf}
    Call HoldSetupMutex
    Pop $R0
FunctionEnd

Function ChooseInstallMode
    StrCpy $asked_folder $INSTDIR
    ${If} $asked_folder == ""
        Call ReadQuotedFolder
    ${EndIf}
    ${GetParameters} $R0
    StrCpy $mode_given 1
    ClearErrors
    ${GetOptions} $R0 "/AllUsers" $R1
    ${IfNot} ${Errors}
        StrCpy $R1 AllUsers
    ${Else}
        ClearErrors
        ${GetOptions} $R0 "/CurrentUser" $R1
        ${IfNot} ${Errors}
            StrCpy $R1 CurrentUser
        ${Else}
            ; An earlier install's choice, the current user's first.
            StrCpy $mode_given 0
            StrCpy $R1 CurrentUser
            !insertmacro READ_INSTALL_LOCATION CurrentUser $R0
            ${If} $R0 == ""
                !insertmacro READ_INSTALL_LOCATION AllUsers $R0
                ${If} $R0 != ""
                    StrCpy $R1 AllUsers
                ${EndIf}
            ${EndIf}
        ${EndIf}
    ${EndIf}
    Push $R1
    Call SetInstallMode
FunctionEnd

; The page that asks, unless the command line said: Next bears the shield where the choice needs
; an administrator's rights that this installer does not hold.
Function InstallModePage
    ${If} $mode_given = 1
        Abort
    ${EndIf}
    !insertmacro MUI_HEADER_TEXT "$(mode_title)" "$(mode_subtitle)"
    nsDialogs::Create 1018
    Pop $R0
    ${NSD_CreateLabel} 0 0 100% 24u "$(mode_text)"
    Pop $R0
    ${NSD_CreateRadioButton} 10u 34u -10u 12u "$(mode_current_user)"
    Pop $mode_page_current_user
    ${NSD_CreateRadioButton} 10u 52u -10u 12u "$(mode_all_users)"
    Pop $mode_page_all_users
    ${If} $install_mode == AllUsers
        ${NSD_Check} $mode_page_all_users
    ${Else}
        ${NSD_Check} $mode_page_current_user
    ${EndIf}
    ${NSD_OnClick} $mode_page_current_user ShowShield
    ${NSD_OnClick} $mode_page_all_users ShowShield
    Push ""
    Call ShowShield
    nsDialogs::Show
FunctionEnd

Function ShowShield
    Pop $R0 ; the button clicked
    ${NSD_GetState} $mode_page_all_users $R0
    Call IsElevated
    Pop $R1
    GetDlgItem $R2 $HWNDPARENT 1 ; Next
    ${If} $R0 = ${BST_CHECKED}
    ${AndIf} $R1 = 0
        SendMessage $R2 ${BCM_SETSHIELD} 0 1
    ${Else}
        SendMessage $R2 ${BCM_SETSHIELD} 0 0
    ${EndIf}
FunctionEnd

Function InstallModeLeave
    ${NSD_GetState} $mode_page_all_users $R0
    ${If} $R0 = ${BST_CHECKED}
        Push AllUsers
    ${Else}
        Push CurrentUser
    ${EndIf}
    Call SetInstallMode
    ${If} $install_mode == AllUsers
        Call IsElevated
        Pop $R0
        ${If} $R0 = 0
            HideWindow
            Call InstallElevated
            ; Windows did not start it: the choice is the user's again.
            ShowWindow $HWNDPARENT ${SW_SHOW}
            MessageBox MB_OK|MB_ICONEXCLAMATION "$(all_users_need_administrator)"
            Abort
        ${EndIf}
    ${EndIf}
FunctionEnd
