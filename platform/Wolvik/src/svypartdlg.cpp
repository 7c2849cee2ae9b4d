/*
 * Hands construction and initialisation straight to CKPartDlg, adding only the MFC runtime class
 * information that tells this dialog type apart.
 */
#include "Wolvik/svypartdlg.h"

IMPLEMENT_DYNAMIC(CSvyPartDlg, CKPartDlg)

CSvyPartDlg::CSvyPartDlg(KCmdData* cmd, CFalvor* db, HINSTANCE instance, UINT templateId, CWnd* parent,
                         UINT helpId, DWORD style)
    : CKPartDlg(cmd, db, instance, templateId, parent, helpId, style) {}
CSvyPartDlg::~CSvyPartDlg() = default;

BOOL CSvyPartDlg::OnInitDialog() { return CKPartDlg::OnInitDialog(); }
