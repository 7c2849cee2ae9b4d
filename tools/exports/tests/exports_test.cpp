// Every deliverable's dynamic exports against its list, in one table: the
// names written here, one a line. A plug-in or library is read from its
// built file (the defined symbols of its dynamic symbol table) and loaded,
// each listed name looked up through the loader; the program is read, not
// run. A deliverable not in the build is skipped with its name said; one
// that is built without a list in the table fails.
#include <dlfcn.h>
#include <elf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Compares the dynamic symbols of each built deliverable with the names written in kRows and
// reports the differences by name. FileOf turns a row into a path, DynamicExports parses that ELF
// file into a set of names, Names turns the row's text into a second set, and Differences lists
// what only one of them holds, so an empty string means agreement. Plug-ins and libraries are then
// opened and their listed names looked up. Two further tests guard the check itself: one holds
// kRows against the build's own list of names, the other alters a correct list and expects the
// exact report.
enum Kind { kPlugin, kLibrary, kProgram };

// The three exports of every command plug-in built on the skeleton.
constexpr char kCommandPlugin[] = R"(
SCREENEDIT
___KORVAHELP_NUM
___KORVAHELP_CONTEXT
)";

// One deliverable and what it must export. The rows are static and hold only pointers to string
// constants, so copying a Row into a test parameter is cheap and the text stays valid for the
// whole run.
struct Row {
  // Serves three purposes: FileOf builds the file name from it, RowName makes it the suffix of the
  // test name, and the table test compares it with the build's list. It must therefore match the
  // build's spelling exactly.
  const char* name;
  // Only kProgram changes what the code does: the file is sought under bin instead of lib, the
  // standard library's weak and unique symbols are left out, and nothing is loaded. kPlugin and
  // kLibrary take the same path throughout.
  Kind kind;
  // An empty string is not the same as nullptr. The empty list states that the file exports
  // nothing and is checked as such, as for Tavik, while nullptr fails the test as soon as the file
  // exists.
  const char* exports;  // names, one a line; nullptr: its list is not written here yet
};

// clang-format off
const Row kRows[] = {
    {"Dastrel", kPlugin, kCommandPlugin},
    {"Lathren", kPlugin, kCommandPlugin},
    {"Mossel", kPlugin, kCommandPlugin},
    {"Halpric", kLibrary, R"(
_ZN13CDMElementRecC1Ev
_ZN13CDMElementRecC2Ev
_ZN13CDMElementRec4CopyERKS_
_ZN13CDMElementRec11DebugStringEv
_ZN13CDMElementRec7GetBuffEPci
_ZN13CDMElementRec11GetBuffSizeEv
_ZN13CDMElementRec8MakeBuffEPPc
_ZN13CDMElementRec4initEv
_ZN13CDMElementRecaSERKS_
_ZN13CDMElementRecD0Ev
_ZN13CDMElementRecD1Ev
_ZN13CDMElementRecD2Ev
_ZTI13CDMElementRec
_ZTS13CDMElementRec
_ZTV13CDMElementRec
_ZN14CDMZukaku_ARecC1Ev
_ZN14CDMZukaku_ARecC2Ev
_ZN14CDMZukaku_ARec8CopyDataERKS_
_ZN14CDMZukaku_ARec11DebugStringEv
_ZN14CDMZukaku_ARec7GetBuffEPPcRi
_ZN14CDMZukaku_ARec11GetBuffSizeEv
_ZN14CDMZukaku_ARec8MakeBuffEPPcRi
_ZN14CDMZukaku_ARec4initEv
_ZN14CDMZukaku_ARecaSERKS_
_ZN14CDMZukaku_ARecD0Ev
_ZN14CDMZukaku_ARecD1Ev
_ZN14CDMZukaku_ARecD2Ev
_ZTI14CDMZukaku_ARec
_ZTS14CDMZukaku_ARec
_ZTV14CDMZukaku_ARec
_ZN14CDMZukaku_BRecC1Ev
_ZN14CDMZukaku_BRecC2Ev
_ZN14CDMZukaku_BRec8CopyDataERKS_
_ZN14CDMZukaku_BRec11DebugStringEv
_ZN14CDMZukaku_BRec7GetBuffEPPcRi
_ZN14CDMZukaku_BRec11GetBuffSizeEv
_ZN14CDMZukaku_BRec8MakeBuffEPPcRi
_ZN14CDMZukaku_BRec4initEv
_ZN14CDMZukaku_BRecaSERKS_
_ZN14CDMZukaku_BRecD0Ev
_ZN14CDMZukaku_BRecD1Ev
_ZN14CDMZukaku_BRecD2Ev
_ZTI14CDMZukaku_BRec
_ZTS14CDMZukaku_BRec
_ZTV14CDMZukaku_BRec
_ZN14CDMZukaku_CRecC1Ev
_ZN14CDMZukaku_CRecC2Ev
_ZN14CDMZukaku_CRec8CopyDataERKS_
_ZN14CDMZukaku_CRec11DebugStringEv
_ZN14CDMZukaku_CRec7GetBuffEPPcRi
_ZN14CDMZukaku_CRec11GetBuffSizeEv
_ZN14CDMZukaku_CRec8MakeBuffEPPcRi
_ZN14CDMZukaku_CRec4initEv
_ZN14CDMZukaku_CRecaSERKS_
_ZN14CDMZukaku_CRecD0Ev
_ZN14CDMZukaku_CRecD1Ev
_ZN14CDMZukaku_CRecD2Ev
_ZTI14CDMZukaku_CRec
_ZTS14CDMZukaku_CRec
_ZTV14CDMZukaku_CRec
_ZN14CDMZukaku_DRecC1Ev
_ZN14CDMZukaku_DRecC2Ev
_ZN14CDMZukaku_DRec8CopyDataERKS_
_ZN14CDMZukaku_DRec11DebugStringEv
_ZN14CDMZukaku_DRec7GetBuffEPPcRi
_ZN14CDMZukaku_DRec11GetBuffSizeEv
_ZN14CDMZukaku_DRec8MakeBuffEPPcRi
_ZN14CDMZukaku_DRec4initEv
_ZN14CDMZukaku_DRecaSERKS_
_ZN14CDMZukaku_DRecD0Ev
_ZN14CDMZukaku_DRecD1Ev
_ZN14CDMZukaku_DRecD2Ev
_ZTI14CDMZukaku_DRec
_ZTS14CDMZukaku_DRec
_ZTV14CDMZukaku_DRec
_ZN14CDMZukaku_ERecC1Ev
_ZN14CDMZukaku_ERecC2Ev
_ZN14CDMZukaku_ERec8CopyDataERKS_
_ZN14CDMZukaku_ERec11DebugStringEv
_ZN14CDMZukaku_ERec7GetBuffEPPcRi
_ZN14CDMZukaku_ERec11GetBuffSizeEv
_ZN14CDMZukaku_ERec8MakeBuffEPPcRi
_ZN14CDMZukaku_ERec4initEv
_ZN14CDMZukaku_ERecaSERKS_
_ZN14CDMZukaku_ERecD0Ev
_ZN14CDMZukaku_ERecD1Ev
_ZN14CDMZukaku_ERecD2Ev
_ZTI14CDMZukaku_ERec
_ZTS14CDMZukaku_ERec
_ZTV14CDMZukaku_ERec
_ZN14CDMZukaku_FRecC1Ev
_ZN14CDMZukaku_FRecC2Ev
_ZN14CDMZukaku_FRecC1ERKS_
_ZN14CDMZukaku_FRecC2ERKS_
_ZN14CDMZukaku_FRec8CopyDataERKS_
_ZN14CDMZukaku_FRec11DebugStringEv
_ZN14CDMZukaku_FRec7GetBuffEPPcRi
_ZN14CDMZukaku_FRec11GetBuffSizeEv
_ZN14CDMZukaku_FRec8MakeBuffEPPcRi
_ZN14CDMZukaku_FRec4initEv
_ZN14CDMZukaku_FRecaSERKS_
_ZN14CDMZukaku_FRecD0Ev
_ZN14CDMZukaku_FRecD1Ev
_ZN14CDMZukaku_FRecD2Ev
_ZTI14CDMZukaku_FRec
_ZTS14CDMZukaku_FRec
_ZTV14CDMZukaku_FRec
_ZN13CDMZukaku_Rep6AddRecER14CDMZukaku_FRec
_ZN13CDMZukaku_RepC1Ev
_ZN13CDMZukaku_RepC2Ev
_ZN13CDMZukaku_RepC1ERKS_
_ZN13CDMZukaku_RepC2ERKS_
_ZN13CDMZukaku_RepC1EOS_
_ZN13CDMZukaku_RepC2EOS_
_ZN13CDMZukaku_Rep4CopyERKS_
_ZN13CDMZukaku_Rep11DebugStringEv
_ZN13CDMZukaku_Rep7GetBuffEPPcRi
_ZN13CDMZukaku_Rep11GetBuffSizeEv
_ZNK13CDMZukaku_Rep6GetRecEi
_ZN13CDMZukaku_Rep8MakeBuffEPPcRi
_ZN13CDMZukaku_Rep12RemoveAllRecEv
_ZN13CDMZukaku_Rep4initEv
_ZN13CDMZukaku_RepaSERKS_
_ZN13CDMZukaku_RepD0Ev
_ZN13CDMZukaku_RepD1Ev
_ZN13CDMZukaku_RepD2Ev
_ZTI13CDMZukaku_Rep
_ZTS13CDMZukaku_Rep
_ZTV13CDMZukaku_Rep
_ZN12CDMZukakuRecC1Ev
_ZN12CDMZukakuRecC2Ev
_ZN12CDMZukakuRec8CopyDataERKS_
_ZN12CDMZukakuRec11DebugStringEv
_ZN12CDMZukakuRec7GetBuffEPci
_ZN12CDMZukakuRec11GetBuffSizeEv
_ZN12CDMZukakuRec8MakeBuffEPPc
_ZN12CDMZukakuRec4initEv
_ZN12CDMZukakuRecaSERKS_
_ZN12CDMZukakuRecD0Ev
_ZN12CDMZukakuRecD1Ev
_ZN12CDMZukakuRecD2Ev
_ZTI12CDMZukakuRec
_ZTS12CDMZukakuRec
_ZTV12CDMZukakuRec
_ZN10CDMGridRecC1Ev
_ZN10CDMGridRecC2Ev
_ZN10CDMGridRecC1ERKS_
_ZN10CDMGridRecC2ERKS_
_ZN10CDMGridRecC1EOS_
_ZN10CDMGridRecC2EOS_
_ZN10CDMGridRec8CopyDataERKS_
_ZN10CDMGridRec11DebugStringEv
_ZN10CDMGridRec7GetBuffEPPcRi
_ZN10CDMGridRec11GetBuffSizeEv
_ZN10CDMGridRec8MakeBuffEPPcRi
_ZN10CDMGridRec4initEv
_ZN10CDMGridRecaSERKS_
_ZN10CDMGridRecD0Ev
_ZN10CDMGridRecD1Ev
_ZN10CDMGridRecD2Ev
_ZTI10CDMGridRec
_ZTS10CDMGridRec
_ZTV10CDMGridRec
_ZN12CDMTriangRecC1Ev
_ZN12CDMTriangRecC2Ev
_ZN12CDMTriangRecC1ERKS_
_ZN12CDMTriangRecC2ERKS_
_ZN12CDMTriangRecC1EOS_
_ZN12CDMTriangRecC2EOS_
_ZN12CDMTriangRec8CopyDataERKS_
_ZN12CDMTriangRec11DebugStringEv
_ZN12CDMTriangRec7GetBuffEPPcRi
_ZN12CDMTriangRec11GetBuffSizeEv
_ZN12CDMTriangRec8MakeBuffEPPcRi
_ZN12CDMTriangRec4initEv
_ZN12CDMTriangRecaSERKS_
_ZN12CDMTriangRecD0Ev
_ZN12CDMTriangRecD1Ev
_ZN12CDMTriangRecD2Ev
_ZTI12CDMTriangRec
_ZTS12CDMTriangRec
_ZTV12CDMTriangRec
_ZN13CDMGridRecTblC1Ev
_ZN13CDMGridRecTblC2Ev
_ZN13CDMGridRecTblC1ERKS_
_ZN13CDMGridRecTblC2ERKS_
_ZN13CDMGridRecTbl8CopyDataERKS_
_ZN13CDMGridRecTbl11DebugStringEv
_ZN13CDMGridRecTbl7GetBuffEPci
_ZN13CDMGridRecTbl11GetBuffSizeEv
_ZN13CDMGridRecTbl8MakeBuffEPPc
_ZN13CDMGridRecTbl4initEv
_ZN13CDMGridRecTblaSERKS_
_ZN13CDMGridRecTblD0Ev
_ZN13CDMGridRecTblD1Ev
_ZN13CDMGridRecTblD2Ev
_ZTI13CDMGridRecTbl
_ZTS13CDMGridRecTbl
_ZTV13CDMGridRecTbl
_ZN15CDMTriangRecTblC1Ev
_ZN15CDMTriangRecTblC2Ev
_ZN15CDMTriangRecTblC1ERKS_
_ZN15CDMTriangRecTblC2ERKS_
_ZN15CDMTriangRecTbl8CopyDataERKS_
_ZN15CDMTriangRecTbl11DebugStringEv
_ZN15CDMTriangRecTbl7GetBuffEPci
_ZN15CDMTriangRecTbl11GetBuffSizeEv
_ZN15CDMTriangRecTbl8MakeBuffEPPc
_ZN15CDMTriangRecTbl4initEv
_ZN15CDMTriangRecTblaSERKS_
_ZN15CDMTriangRecTblD0Ev
_ZN15CDMTriangRecTblD1Ev
_ZN15CDMTriangRecTblD2Ev
_ZTI15CDMTriangRecTbl
_ZTS15CDMTriangRecTbl
_ZTV15CDMTriangRecTbl
_ZN10CDMGrupRecC1Ev
_ZN10CDMGrupRecC2Ev
_ZN10CDMGrupRec8CopyDataERKS_
_ZN10CDMGrupRec11DebugStringEv
_ZN10CDMGrupRec7GetBuffEPci
_ZN10CDMGrupRec11GetBuffSizeEv
_ZN10CDMGrupRec8MakeBuffEPPc
_ZN10CDMGrupRec4initEv
_ZN10CDMGrupRecaSERKS_
_ZN10CDMGrupRecD0Ev
_ZN10CDMGrupRecD1Ev
_ZN10CDMGrupRecD2Ev
_ZTI10CDMGrupRec
_ZTS10CDMGrupRec
_ZTV10CDMGrupRec
_ZN10CDMAttrRecC1Ev
_ZN10CDMAttrRecC2Ev
_ZN10CDMAttrRecC1ERKS_
_ZN10CDMAttrRecC2ERKS_
_ZN10CDMAttrRecC1EOS_
_ZN10CDMAttrRecC2EOS_
_ZN10CDMAttrRec8CopyDataERKS_
_ZN10CDMAttrRec11DebugStringEv
_ZN10CDMAttrRec7GetBuffEPPcRi
_ZN10CDMAttrRec11GetBuffSizeEv
_ZN10CDMAttrRec8MakeBuffEPPcRi
_ZN10CDMAttrRec4initEv
_ZN10CDMAttrRecaSERKS_
_ZN10CDMAttrRecD0Ev
_ZN10CDMAttrRecD1Ev
_ZN10CDMAttrRecD2Ev
_ZTI10CDMAttrRec
_ZTS10CDMAttrRec
_ZTV10CDMAttrRec
_ZN13CDMAttrRecTblC1Ev
_ZN13CDMAttrRecTblC2Ev
_ZN13CDMAttrRecTblC1ERKS_
_ZN13CDMAttrRecTblC2ERKS_
_ZN13CDMAttrRecTbl8CopyDataERKS_
_ZN13CDMAttrRecTbl11DebugStringEv
_ZN13CDMAttrRecTbl7GetBuffEPci
_ZN13CDMAttrRecTbl11GetBuffSizeEv
_ZN13CDMAttrRecTbl8MakeBuffEPPc
_ZN13CDMAttrRecTbl4initEv
_ZN13CDMAttrRecTblaSERKS_
_ZN13CDMAttrRecTblD0Ev
_ZN13CDMAttrRecTblD1Ev
_ZN13CDMAttrRecTblD2Ev
_ZTI13CDMAttrRecTbl
_ZTS13CDMAttrRecTbl
_ZTV13CDMAttrRecTbl
_Z17SetDM_ExtDivisionP6UMBRELP14UMBRELDIVISIONP12CDMZukakuRec
_Z17SetDM_ExtDivisionP6UMBRELP14UMBRELDIVISIONP13CDMGridRecTbl
_Z17SetDM_ExtDivisionP6UMBRELP14UMBRELDIVISIONP15CDMTriangRecTbl
_Z17GetDM_ExtDivisionP6UMBRELP14UMBRELDIVISIONP12CDMZukakuRec
_Z17GetDM_ExtDivisionP6UMBRELP14UMBRELDIVISIONP13CDMGridRecTbl
_Z17GetDM_ExtDivisionP6UMBRELP14UMBRELDIVISIONP15CDMTriangRecTbl
_Z12SetDM_ExtElmP6UMBRELP9UMBRELELMP13CDMElementRec
_Z12SetDM_ExtElmP6UMBRELP9UMBRELELMP10CDMGrupRec
_Z12SetDM_ExtElmP6UMBRELP9UMBRELELMP13CDMAttrRecTbl
_Z12GetDM_ExtElmP6UMBRELP9UMBRELELMP13CDMElementReci
_Z12GetDM_ExtElmP6UMBRELP9UMBRELELMP10CDMGrupRec
_Z12GetDM_ExtElmP6UMBRELP9UMBRELELMP13CDMAttrRecTbl
)"},
    {"Istrel", kPlugin, kCommandPlugin},
    {"Nerith", kPlugin, kCommandPlugin},
    {"Obrel", kPlugin, kCommandPlugin},
    {"Pallow", kPlugin, kCommandPlugin},
    {"Rosket", kLibrary, R"(
_ZN19KDmTanioreGcsrFuncXC1EP8KCmdData
_ZN19KDmTanioreGcsrFuncXC2EP8KCmdData
_ZN19KDmTanioreGcsrFuncXC1ERKS_
_ZN19KDmTanioreGcsrFuncXC2ERKS_
_ZN19KDmTanioreGcsrFuncXaSERKS_
_ZN19KDmTanioreGcsrFuncXD0Ev
_ZN19KDmTanioreGcsrFuncXD1Ev
_ZN19KDmTanioreGcsrFuncXD2Ev
_ZN19KDmTanioreGcsrFuncX12SetLpfncProcEPFvP8KCmdData2PTPdE
_ZN19KDmTanioreGcsrFuncX14GetCurBasePageEv
_ZN19KDmTanioreGcsrFuncX15CreateMainFrameEv
_ZN19KDmTanioreGcsrFuncX16AppendCustomMenuERK9KGcsrDataP5CMenu
_ZN19KDmTanioreGcsrFuncX14AppendUndoMenuERK9KGcsrDataP5CMenu
_ZN19KDmTanioreGcsrFuncX10OnUpdateUIERK9KGcsrDataP6CCmdUI
_ZN19KDmTanioreGcsrFuncX8OnExtCmdERK9KGcsrDataP8KCmdDataj
_ZN19KDmTanioreGcsrFuncX11MarkingStayERK9KGcsrDataP9CKDocViewP3CDCi
_ZN19KDmTanioreGcsrFuncX7MarkingERK9KGcsrDataP9CKDocViewP3CDCti
_ZN19KDmTanioreGcsrFuncX7MonitorERK9KGcsrDataP9CKDocViewP3CDCRK2PTS9_i
_ZN19KDmTanioreGcsrFuncX10SetMessageERK9KGcsrDataP9CKDocView
_ZTV19KDmTanioreGcsrFuncX
_ZTI19KDmTanioreGcsrFuncX
_ZTS19KDmTanioreGcsrFuncX
_ZN13ContaPitchJknC1ERKS_
_ZN13ContaPitchJknC2ERKS_
_ZN13ContaPitchJknaSERKS_
_ZN13ContaPitchJknD1Ev
_ZN13ContaPitchJknD2Ev
)"},
    {"Ulvane", kPlugin, kCommandPlugin},
    {"Jassik", kPlugin, kCommandPlugin},
    {"Gorvane", kLibrary, R"(
_Z11HatCalcNtoPtiP2PTtdRd
_Z11HatCalcPtoNtiP2PTtdRd
_Z7MakeHatP6CKGcsrtidiP2PTt
_ZN8Make_Hat9AppendArcE3ARC
_ZN8Make_Hat12AppendElmSubEv
_ZN8Make_Hat8AppendLnE2LN
_ZN8Make_Hat11AppendPlygnE4POLY
_ZN8Make_Hat9AppendPntE2PT
_ZN8Make_Hat7CalcNumEd
_ZN8Make_Hat9CalcPitchEd
_ZN8Make_Hat6CreateEv
_ZN8Make_Hat8DataMemoEv
_ZN8Make_Hat8InitDataEtidiP2PTt
_ZN8Make_Hat10InitElmSubEv
_ZN8Make_Hat7InitTblEv
_ZN8Make_Hat10InitUmbrelEP6CKGcsr
_ZN8Make_Hat14IsDataNoChangeEv
_ZN8Make_Hat17IsDataNoChangeSubEv
_ZN8Make_Hat8MakeRectEv
_ZN8Make_Hat14MakeRect_gamenEv
_ZN8Make_HatC1Ev
_ZN8Make_HatC2Ev
_ZN8Make_HatC1EP6CKGcsrtidiP2PTt
_ZN8Make_HatC2EP6CKGcsrtidiP2PTt
_ZN8Make_HatC1EtdiP2PTt
_ZN8Make_HatC2EtdiP2PTt
_ZN8Make_Hat7MarkCntEv
_ZN8Make_Hat10MarkingArcE3ARC
_ZN8Make_Hat14MarkingDataSetEP9CKDocViewP3CDCtidiP2PTt
_ZN8Make_Hat9MarkingLnE2LN
_ZN8Make_Hat9MarkingPtE2PT
_ZN8Make_Hat10TblMarkingEv
_ZN8Make_Hat5Type1E4POLY5RECTXd4MTRX
_ZN8Make_Hat5Type2E4POLY5RECTXd4MTRX
_ZN8Make_Hat5Type3E4POLY5RECTXd4MTRX
_ZN8Make_Hat5Type4E4POLY5RECTXd4MTRX
_ZN8Make_HatD1Ev
_ZN8Make_HatD2Ev
_Z8MakeGakeP6CKGcsrttP2PTt
_Z11GakeMonitorP9CKDocViewP3CDCP2PTtS3_
_Z11GakeMarkingP9CKDocViewP3CDCP2PTt
_Z7MakeNr1P6CKGcsrtP2PTdd
_Z11MakeNr1MarkP9CKDocViewP3CDCtP2PTdd
_Z7MakeNrsP6CKGcsrtP2PTtsdd
_Z11MakeNrsMarkP9CKDocViewP3CDCtP2PTtsdd
_Z9GetNrsNumP2PT
)"},
    {"Jusmer", kPlugin, kCommandPlugin},
    {"Quenra", kPlugin, kCommandPlugin},
    {"Sevrin", kPlugin, kCommandPlugin},
    {"Tormel", kPlugin, kCommandPlugin},
    {"Yeltis", kPlugin, kCommandPlugin},
    {"Zobren", kPlugin, kCommandPlugin},
    {"Amrith", kPlugin, kCommandPlugin},
    {"Belvos", kPlugin, kCommandPlugin},
    {"Eskarn", kPlugin, kCommandPlugin},
    {"Brennic", kLibrary, R"(
Odn_OpnLib
Odn_ClsLib
Odn_InitOdnJkn
Odn_SetOdnJkn
Odn_GetOdnJkn
Odn_InitSyubo
Odn_GetPtInfo_Cnt
Odn_AddPtInfo
Odn_GetPtInfo
Odn_PutPtInfo
Odn_SetChkInfo1
Odn_SetChkInfo2
Odn_GetChkInfo1
Odn_GetChkInfo2
Odn_GetSyuboCnt
Odn_AddSyubo
Odn_GetSyubo
Odn_PutSyubo
Odn_InitKsn
Odn_SetKsnInfo
Odn_GetKsnInfo
Odn_GetKsn_Cnt
Odn_GetKsn
Odn_AddKsn
Odn_GetSubKsn_Cnt
Odn_GetSubKsn
Odn_AddSubKsn
Odn_GetLyrKsn_Cnt
Odn_GetLyrKsn
Odn_AddLyrKsn
Odn_CalcSyubo
Odn_CalcSyuboChk
Odn_GetCenter
Odn_GetCenterKL
Odn_GetCalcSyuboCnt
Odn_GetCalcSyuboRec
Odn_GetCalcSeidoRec1
Odn_GetCalcSeidoRec2
Odn_SetPartInfo
Odn_GetPartInfo
Odn_FileOpen
Odn_FileClose
Odn_DeleteFile
Odn_GetDataCnt
Odn_Read
Odn_WriteStart
Odn_Write
Odn_WriteFinish
Odn_SetCallBack_ReadMemo_57
Odn_SetCallBack_WriteMemo_57
Odn_SetCallBack_ReadMemo_K57
Odn_SetCallBack_WriteMemo_K57
)"},
    {"Colvane", kLibrary, R"(
Jdn_AddBM_High
Jdn_AddKukan
Jdn_AddSeika
Jdn_AddSokDat
Jdn_CalDmsRad
Jdn_CalKyori
Jdn_CalRadDms
Jdn_CalcSeika
Jdn_CalcSyubo
Jdn_CalcSyuboAll
Jdn_ClsLib
Jdn_ClsSokDat
Jdn_DelSokDat
Jdn_GetBM
Jdn_GetBM_Cnt
Jdn_GetBM_High
Jdn_GetCalJkn
Jdn_GetGH
Jdn_GetKukan
Jdn_GetKukanCnt
Jdn_GetSeika
Jdn_GetSeikaCnt
Jdn_GetSokDat
Jdn_GetSokDatCnt
Jdn_GetSokInf
Jdn_GetSokLst
Jdn_GetSokLstCnt
Jdn_GetSyubo
Jdn_GetSyuboCnt
Jdn_GetSyuboInf
Jdn_GoseiKukan
Jdn_InitBM
Jdn_InitKukan
Jdn_InitSeika
Jdn_InitSokDat
Jdn_InitSyubo
Jdn_Kaihou
Jdn_NulCalJkn
Jdn_NulSeika
Jdn_NulSokDat
Jdn_NulSokInf
Jdn_OpnLib
Jdn_OpnSokDat
Jdn_OpnSokDatIdx
Jdn_PutCalJkn
Jdn_PutJ58
Jdn_PutJ58End
Jdn_PutJ58Stt
Jdn_PutJ59
Jdn_PutJ59End
Jdn_PutJ59Stt
Jdn_PutSokDat
Jdn_PutSokInf
Jdn_RedJ58
Jdn_RedJ59
Jdn_RedSima
Jdn_SeikaJiban
Jdn_WrtJ59
Jdn_WrtSima
)"},
    {"Tavik", kProgram, ""},
    {"Ferolt", kLibrary, R"(
Tavik_Start
Tavik_End
Tavik_Create
Tavik_SetDmToolIniLogFile
Tavik_SetDlgIniFile
Tavik_SetToolOp
Tavik_SetKei
Tavik_SetSettingData
Tavik_AppendSrcFile
Tavik_GetSrcFileCount
Tavik_GetSrcFile
Tavik_ClearSrcFile
Tavik_SetMakeFile
Tavik_GetMakeFile
Tavik_SetMakeTitle
Tavik_GetMakeTitle
Tavik_SetMakeTitleLng
)"},
    {"Wistrel", kLibrary, R"(
_ZN7CNameDB10CompactTblER6CArrayI8CalsinfoS1_Eb
_ZN7CNameDB10GetSekaCntEv
_ZN7CNameDB10GetSekaIdxE7CString
_ZN7CNameDB10GetSokCodeEtR7CString
_ZN7CNameDB10_SetDefSvyEtb
_ZN7CNameDB11GetCode1CntEv
_ZN7CNameDB11GetCode2CntEt
_ZN7CNameDB11GetSekaCodeEtR7CString
_ZN7CNameDB12CopySvyArrayER6CArrayI11CalsinfoSvyS1_ES3_
_ZN7CNameDB12GetCode1CodeEtR7CString
_ZN7CNameDB12GetCode2CodeEttR7CString
_ZN7CNameDB12GetSokStringEtR7CString
_ZN7CNameDB13CopyInfoArrayER6CArrayI8CalsinfoS1_ES3_
_ZN7CNameDB13GetSekaStringEtR7CString
_ZN7CNameDB14GetCode1StringEtR7CString
_ZN7CNameDB14GetCode2StringEttR7CString
_ZN7CNameDB15_SetDefArrayTblE7CStringR6CArrayI8CalsinfoS2_E
_ZN7CNameDB15_SetDefArrayTblE7CStringS0_R6CArrayI8CalsinfoS2_E
_ZN7CNameDB15_SetDefArrayTblE7CStringS0_S0_R6CArrayI8CalsinfoS2_E
_ZN7CNameDB15_SetDefArrayTblE7CStringS0_S0_S0_R6CArrayI8CalsinfoS2_E
_ZN7CNameDB7GetCodeEttR7CString
_ZN7CNameDB7GetCodeEtttR7CString
_ZN7CNameDB7GetCodeEttttR7CStringS1_
_ZN7CNameDB8GetCountEt
_ZN7CNameDB8GetCountEtt
_ZN7CNameDB8GetCountEttt
_ZN7CNameDB8GetSeKbnEv
_ZN7CNameDB8SetSeKbnEt
_ZN7CNameDB9GetSokCntEv
_ZN7CNameDB9GetSokIdxE7CString
_ZN7CNameDB9GetStringEttR7CString
_ZN7CNameDB9GetStringEtttR7CString
_ZN7CNameDB9GetStringEttttR7CString
_ZN7CNameDBC1Ev
_ZN7CNameDBC2Ev
_ZN7CNameDBD1Ev
_ZN7CNameDBD2Ev
)"},
    {"Cindrel", kLibrary, R"(
CREATEPARTPRG
WINDOWEDIT
_ZN7Cindrel11_CalcChFileERK8PartDataRP3CaljPtt
_ZN7Cindrel11_CalcDoCalcEP3Cal
_ZN7Cindrel11_CalcOutputEP3Cal
_ZN7Cindrel12_CalcMakeFigEP3Cali
_ZN7Cindrel15_CreateFormFuncERK8PartDataRP3CaljPtt
_ZN7Cindrel6DoCalcERK8PartDatajPKc
_ZN7Cindrel7EndCalcERK8PartDataj
_ZN7Cindrel7PreCalcERK8PartDataj
_ZN7Cindrel8DoCreateERK8PartDataR19PART_CAD_CREATEDATA
_ZN7Cindrel9DoCalcSubEP3Calj
_ZN7Cindrel9EndCreateERK8PartDataR19PART_CAD_CREATEDATA
_ZN7Cindrel9PreCreateERK8PartDataR19PART_CAD_CREATEDATA
_ZN7Cindrel9_CalcChekEP3Cal
_ZN7CindrelC1EP14CKPartDocument
_ZN7CindrelC2EP14CKPartDocument
_ZN7CindrelD0Ev
_ZN7CindrelD1Ev
_ZN7CindrelD2Ev
_ZTI7Cindrel
_ZTS7Cindrel
_ZTV7Cindrel
___KORVAHELP_CONTEXT
___KORVAHELP_NUM
)"},
    {"Dormel", kLibrary, R"(
_ZN14DormelPrintOut14PrintOutDormelEv
_ZN14DormelPrintOut18DormelPrintOutMainEP6Tovrel
_ZN14DormelPrintOutC1EP8Yatyo_NtR7CString
_ZN14DormelPrintOutC1EP8Yatyo_NtRK6CArrayIjjE
_ZN14DormelPrintOutC2EP8Yatyo_NtR7CString
_ZN14DormelPrintOutC2EP8Yatyo_NtRK6CArrayIjjE
_ZN14DormelPrintOutD0Ev
_ZN14DormelPrintOutD1Ev
_ZN14DormelPrintOutD2Ev
_ZTI14DormelPrintOut
_ZTS14DormelPrintOut
_ZTV14DormelPrintOut
)"},
    {"Fennik", kLibrary, R"(
_Z12HyoAtrSetDlgP6UMBRELP9HyoAtrDatiP4CWnd
)"},
    {"Gastrel", kLibrary, R"(
Get_PRoadBar
Lay_RemakeDIB
Lay_CreateZumen
Lay_DeleteZumen
Lay_GetZumenName
Lay_GetDoc
Get_JCADDB
Get_OCADDB
MakeJODB
SetJOPaper
CreateAllZumen
CreateZumen
DeleteJOPaper
AllDeleteJOPaper
ChangeJOPaper
DeleteJOHandle
SetZumenInfo
GetSaveName
SetSakuzu
HaichiCancel
GetDegi
Finish
SetDefDivision
SetRoadZskDlg
SetPlay
Replace
Get_JCADDB_Zumen
Get_OCADDB_Zumen
DeleteJHandle_Zumen
DeleteOHandle_Zumen
CreateDoc_From_Page
GetZumenUmbrelAttr
)"},
    {"Hovrin", kLibrary, R"(
DELVAR_CreateItf
KDB2KGT
KDBPARTDEFCREATE
OLBRIN_CreateItf
_ZN10HovrinData10AppendAddrER7ANYADDR
_ZN10HovrinData10GetDataCntEv
_ZN10HovrinData4GetFER18ROAD02378_ODNSDK_F
_ZN10HovrinData4PutFER18ROAD02378_ODNSDK_F
_ZN10HovrinData5ClearEv
_ZN10HovrinData7DelAddrEii
_ZN10HovrinData7GetAddrEiR7ANYADDR
_ZN10HovrinData7GetRefFER22ROAD02378_ODNSDK_REF_F
_ZN10HovrinData7InsAddrEiR7ANYADDR
_ZN10HovrinData7PutAddrEiR7ANYADDR
_ZN10HovrinData7PutRefFER22ROAD02378_ODNSDK_REF_F
_ZN10HovrinData8SrchAddrERK7ANYADDR
_ZN10HovrinData9ClearAddrEv
_ZN10HovrinDataC1ERK8PartData
_ZN10HovrinDataC1ERK9FalvorDef
_ZN10HovrinDataC1ERKS_
_ZN10HovrinDataC1Ev
_ZN10HovrinDataC2ERK8PartData
_ZN10HovrinDataC2ERK9FalvorDef
_ZN10HovrinDataC2ERKS_
_ZN10HovrinDataC2Ev
_ZN10HovrinDataD0Ev
_ZN10HovrinDataD1Ev
_ZN10HovrinDataD2Ev
_ZN12CDelvar0237816GetRMTListColumnEiR13OLBRIN_COLUMN
_ZN12CDelvar0237818GetRMTListItemTextERK8PartDataiR7CString
_ZN12CDelvar0237819GetLinkingGpsWorkNoERK8PartData
_ZN12CDelvar0237821GetRMTListColumnCountEv
_ZN12CDelvar02378C1Ev
_ZN12CDelvar02378C2Ev
_ZN12CDelvar02378D0Ev
_ZN12CDelvar02378D1Ev
_ZN12CDelvar02378D2Ev
_ZN12COlbrin0237816GetRMTListColumnEiR13OLBRIN_COLUMN
_ZN12COlbrin0237818GetRMTListItemTextERK8PartDataiR7CString
_ZN12COlbrin0237820GetLinkingRoadPartNoERK8PartData
_ZN12COlbrin0237821GetRMTListColumnCountEv
_ZN12COlbrin02378C1Ev
_ZN12COlbrin02378C2Ev
_ZN12COlbrin02378D0Ev
_ZN12COlbrin02378D1Ev
_ZN12COlbrin02378D2Ev
_ZN9CHovrinDB3GetEjR10HovrinDataj
_ZN9CHovrinDB3SetEjR10HovrinDataj
_ZN9CHovrinDB6AppendER10HovrinDataj
_ZN9CHovrinDBC1EPv
_ZN9CHovrinDBC1ERKS_
_ZN9CHovrinDBC2EPv
_ZN9CHovrinDBC2ERKS_
_ZN9CHovrinDBD0Ev
_ZN9CHovrinDBD1Ev
_ZN9CHovrinDBD2Ev
_ZTI10HovrinData
_ZTI12CDelvar02378
_ZTI12COlbrin02378
_ZTI9CHovrinDB
_ZTS10HovrinData
_ZTS12CDelvar02378
_ZTS12COlbrin02378
_ZTS9CHovrinDB
_ZTV10HovrinData
_ZTV12CDelvar02378
_ZTV12COlbrin02378
_ZTV9CHovrinDB
)"},
    {"Ilmarn", kLibrary, R"(
_ZN11SvyDStrDraw12_BeginAppendEi2PTS0_S0_P6UMBRELP10CKDocument
_ZN11SvyDStrDraw13AppendSvyDStrEi2PTS0_S0_P6UMBRELP10CKDocument
_ZN11SvyDStrDraw13_DeleteSulvarER17KUmbrelSelectFuncP6UMBREL
_ZN11SvyDStrDraw14_DeleteHikDataER17KUmbrelSelectFuncP6UMBRELP8DELM_SUB
_ZN11SvyDStrDraw16_CreateUmbrelSubEP10CKDocumentP6UMBRELR4MTRX
_ZN11SvyDStrDrawC1EP6UMBREL
_ZN11SvyDStrDrawC1Ev
_ZN11SvyDStrDrawC2EP6UMBREL
_ZN11SvyDStrDrawC2Ev
_ZN11SvyDStrDrawD0Ev
_ZN11SvyDStrDrawD1Ev
_ZN11SvyDStrDrawD2Ev
_ZTI11SvyDStrDraw
_ZTS11SvyDStrDraw
_ZTV11SvyDStrDraw
)"},
};
// clang-format on

void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

// Splits on whitespace, so the newline that opens each raw string and the one before its end add
// no empty name. The result is a set: the order of a list does not matter, and a name written
// twice counts once. A null text gives an empty set.
std::set<std::string> Names(const char* text) {
  std::set<std::string> out;
  std::istringstream in(text != nullptr ? text : "");
  for (std::string name; in >> name;) out.insert(name);
  return out;
}

// The root under which bin and lib are sought. Without SUITE_BUILD_DIR it is the directory the
// test is started from, so a run from elsewhere finds no files and the per-deliverable tests skip
// instead of failing.
fs::path BuildDir() {
  const char* dir = std::getenv("SUITE_BUILD_DIR");
  return dir != nullptr ? fs::path(dir) : fs::current_path();
}

// For example, Halpric becomes lib/libHalpric.so and Tavik becomes bin/Tavik under the build
// directory. The file need not exist; callers deal with that.
fs::path FileOf(const Row& row) {
  if (row.kind == kProgram) return BuildDir() / "bin" / row.name;
  return BuildDir() / "lib" / (std::string("lib") + row.name + ".so");
}

// The link editor's and the C runtime's own symbols, in every file.
bool RuntimeSymbol(const std::string& name) {
  // Names are matched whole, not by prefix, so a deliverable's own symbol that merely begins like
  // one of these is still reported. The set is built once, on the first call.
  static const std::set<std::string> kRuntime = {"_init", "_fini", "_edata", "_end", "__bss_start",
                                                 "_IO_stdin_used"};
  return kRuntime.count(name) != 0;
}

// The defined, visible symbols of an ELF file's dynamic symbol table; nullopt
// when the file is not a 64-bit little-endian ELF file. A program (which has
// no version script) also carries what it instantiated of the standard
// library's templates (`std::` names bound weak or STB_GNU_UNIQUE, which
// depend on the optimisation): they are the library's, not the program's,
// and are left out.
std::optional<std::set<std::string>> DynamicExports(const fs::path& file, bool program = false) {
  // The whole file is read into memory and all offsets below index into this buffer. A file that
  // can't be opened leaves the buffer empty, so the header check fails and the result is nullopt;
  // the last test in this file relies on that to recognise a deliverable that is not built.
  std::ifstream in(file, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // True when the range lies inside the file. The size is compared with what remains after the
  // offset, because adding the two could wrap around 64 bits: with 200 bytes, offset 100 and a
  // size of 2^64 - 1, the sum would be 99 and seem to fit, whereas comparing with the remaining
  // 100 refuses it.
  auto fits = [&](std::uint64_t offset, std::uint64_t size) {
    return offset <= bytes.size() && size <= bytes.size() - offset;
  };
  Elf64_Ehdr eh;
  if (!fits(0, sizeof eh)) return std::nullopt;
  // The structures are copied out instead of being read through a cast pointer, since offsets in
  // the file need not suit the alignment the ELF types require.
  std::memcpy(&eh, bytes.data(), sizeof eh);
  // The fields are used as they stand, with no byte swapping and with 64-bit layouts, so other
  // classes and byte orders are refused here. The entry size must equal Elf64_Shdr because
  // section() steps by that size. The count is widened to 64 bits before the multiplication, and
  // the whole section table must lie inside the file.
  if (std::memcmp(eh.e_ident, ELFMAG, SELFMAG) != 0 || eh.e_ident[EI_CLASS] != ELFCLASS64 ||
      eh.e_ident[EI_DATA] != ELFDATA2LSB || eh.e_shentsize != sizeof(Elf64_Shdr) ||
      !fits(eh.e_shoff, std::uint64_t{eh.e_shnum} * sizeof(Elf64_Shdr))) {
    return std::nullopt;
  }
  // Needs i below e_shnum. The check above has already shown that the whole table is in the
  // buffer, so no range test is repeated here; an index taken from the file itself, such as
  // sh_link, must be compared with e_shnum first.
  auto section = [&](std::size_t i) {
    Elf64_Shdr sh;
    std::memcpy(&sh, bytes.data() + eh.e_shoff + i * sizeof sh, sizeof sh);
    return sh;
  };
  for (std::size_t i = 0; i < eh.e_shnum; ++i) {
    Elf64_Shdr sym = section(i);
    // SHT_DYNSYM is the table the loader uses. The fuller SHT_SYMTAB also holds names that cannot
    // be looked up at run time, and stripping removes it, so it is passed over.
    if (sym.sh_type != SHT_DYNSYM) continue;
    // For a symbol table, sh_link is the index of the string table that holds its names. Both the
    // index and the extent of the symbol data come from the file, so they are checked before
    // either is used.
    if (sym.sh_link >= eh.e_shnum || !fits(sym.sh_offset, sym.sh_size)) return std::nullopt;
    Elf64_Shdr str = section(sym.sh_link);
    // Checked apart from the symbol table, because the names are read from this section's own
    // range. A bad range makes the whole file unreadable and does not yield a partial list.
    if (!fits(str.sh_offset, str.sh_size)) return std::nullopt;
    std::set<std::string> out;
    // Steps through whole entries only; a remainder shorter than one entry is ignored. An
    // Elf64_Sym takes 24 bytes, so a section of 48 bytes is read at 0 and 24, and one of 50 bytes
    // at the same two places.
    for (std::uint64_t at = 0; at + sizeof(Elf64_Sym) <= sym.sh_size; at += sizeof(Elf64_Sym)) {
      Elf64_Sym s;
      std::memcpy(&s, bytes.data() + sym.sh_offset + at, sizeof s);
      // Binding and visibility are packed into bit fields of st_info and st_other, so they are
      // taken out with the ELF macros before being compared.
      int bind = ELF64_ST_BIND(s.st_info);
      int vis = ELF64_ST_VISIBILITY(s.st_other);
      // An undefined symbol is one the file imports from elsewhere, not one it offers. This also
      // drops the reserved null entry that opens a symbol table. A name offset outside the string
      // table is dropped too, which keeps the pointer below inside the section.
      if (s.st_shndx == SHN_UNDEF || s.st_name >= str.sh_size) continue;
      // STB_GNU_UNIQUE has to be named beside global and weak: GCC may give it to static data of
      // templates and inline functions, and such symbols are exported just as the others are.
      // Local symbols are left out.
      if (bind != STB_GLOBAL && bind != STB_WEAK && bind != STB_GNU_UNIQUE) continue;
      // Hidden and internal symbols can't be reached from another module. Protected ones can; they
      // differ from default ones only in that the defining module binds to its own copy.
      if (vis != STV_DEFAULT && vis != STV_PROTECTED) continue;
      const char* name = bytes.data() + str.sh_offset + s.st_name;
      // The length is limited to what is left of the string table, so a last name without a
      // terminating zero does not read past the section.
      std::string n(name, strnlen(name, str.sh_size - s.st_name));
      // With position 0 given, rfind acts as a prefix test. In the Itanium mangling St stands for
      // std::, so _ZNSt and _ZNKSt begin its nested names and const member functions, _ZZNSt marks
      // an entity local to one of its functions, such as a static variable, and _ZGVZNSt the guard
      // variable of such a static.
      bool standard = n.rfind("_ZZNSt", 0) == 0 || n.rfind("_ZNSt", 0) == 0 || n.rfind("_ZNKSt", 0) == 0 ||
                      n.rfind("_ZGVZNSt", 0) == 0;
      // All three conditions must hold. A strongly bound std:: name in a program stays in the
      // result, and so does any std:: name in a plug-in or library, where it would show up as a
      // difference unless it is listed.
      if (program && (bind == STB_GNU_UNIQUE || bind == STB_WEAK) && standard) continue;
      if (!RuntimeSymbol(n)) out.insert(n);
    }
    // Returns after the first dynamic symbol table; sections behind it are not looked at.
    return out;
  }
  // A valid ELF file without a dynamic symbol table, such as a statically linked program, exports
  // nothing. That is an empty set, which can be compared with a list, whereas nullopt means the
  // file could not be read.
  return std::set<std::string>{};
}

// What differs between a file's exports and its list, said by name; empty
// when they are the same.
std::string Differences(const std::set<std::string>& actual, const std::set<std::string>& listed) {
  // Two passes, one for each direction. With {a, b} exported and {b, c} listed, the result is a
  // line for a as not in the table, then a line for c as not exported. Sets are sorted, so the
  // text is the same on every run. The last test compares these lines literally, so their wording,
  // indent and newline must change together with it.
  std::string out;
  for (const std::string& n : actual) {
    if (listed.count(n) == 0) out += "  exported, not in the table: " + n + "\n";
  }
  for (const std::string& n : listed) {
    if (actual.count(n) == 0) out += "  in the table, not exported: " + n + "\n";
  }
  return out;
}

// Holds no state of its own; it exists to carry a Row to the parameterised test.
class Exports : public ::testing::TestWithParam<Row> {};

// Runs once for each row. The checks go from cheap to costly: is the file there, is there a list,
// can the file be parsed, do the names agree, and last, does the loader find them.
TEST_P(Exports, AreExactlyTheList) {
  const Row& row = GetParam();
  const fs::path file = FileOf(row);
  // Must come before the check for a list: a deliverable that has neither a file nor a list is
  // skipped, and only a built one without a list fails. GTEST_SKIP leaves the test at once.
  if (!fs::exists(file)) GTEST_SKIP() << row.name << " is not in the build yet (" << file.string() << ")";
  ASSERT_NE(row.exports, nullptr) << row.name << " is built, but this table has no list for it: "
                                  << "write its exports into its row";
  // The second argument turns on the filter for standard library symbols and is true only for a
  // program.
  std::optional<std::set<std::string>> actual = DynamicExports(file, row.kind == kProgram);
  ASSERT_TRUE(actual.has_value()) << file.string() << " is not a readable ELF file";
  const std::set<std::string> listed = Names(row.exports);
  // Comparing with an empty string makes a failure print the differing names themselves. As this
  // is an EXPECT, a library whose list is out of step still goes on to the loading step, and one
  // run shows both kinds of fault.
  EXPECT_EQ(Differences(*actual, listed), "") << row.name << " (" << file.string() << ")";
  if (row.kind == kProgram) return;

  // Loaded as its caller loads it, every listed name resolves.
  void* lib = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  // RTLD_NOW resolves undefined function references during dlopen, so a library with a missing
  // dependency fails here with the text from dlerror, not later at its first call.
  ASSERT_NE(lib, nullptr) << dlerror();
  // Finds data as well as functions, so vtables (_ZTV) and type information (_ZTI, _ZTS) are
  // looked up like the rest. The two constructor forms C1 and C2 are separate names, and each must
  // resolve. EXPECT lets the loop name all missing symbols and still reach dlclose.
  for (const std::string& n : listed) EXPECT_NE(dlsym(lib, n.c_str()), nullptr) << row.name << ": " << n;
  dlclose(lib);
}

// GoogleTest requires parameter names to be unique and made of letters, digits and underscores, so
// a row's name must keep to that. The result reads Deliverables/Exports.AreExactlyTheList/Halpric,
// which allows one deliverable to be chosen with a filter.
std::string RowName(const ::testing::TestParamInfo<Row>& info) { return info.param.name; }

// ValuesIn copies the rows, so a row added to kRows gets its own test without any change here.
INSTANTIATE_TEST_SUITE_P(Deliverables, Exports, ::testing::ValuesIn(kRows), RowName);

// The table and the build's table of deliverables (cmake/Deliverables.cmake)
// name the same 32 deliverables.
TEST(ExportTable, HoldsEveryDeliverableOfTheBuild) {
  // Both sides are sets, so the order of the rows and of the build's list is free.
  std::set<std::string> table, build;
  // A set would swallow a repeated row silently; the flag returned by insert is what reveals it.
  for (const Row& row : kRows) EXPECT_TRUE(table.insert(row.name).second) << "twice: " << row.name;
  // The names are expected separated by commas with no spaces: a blank after a comma would become
  // part of the name and break the match. A trailing comma adds nothing, but two commas in a row
  // would add an empty name.
  std::istringstream in(SUITE_DELIVERABLE_NAMES);
  for (std::string name; std::getline(in, name, ',');) build.insert(name);
  EXPECT_EQ(table, build);
  // The comparison above still holds if the same deliverable vanishes from both lists, and this
  // count catches that. Adding or removing a deliverable means changing the number here as well.
  EXPECT_EQ(table.size(), 32u);
}

// The check itself fails when a list and a file part: the real exports of
// built deliverables against their rows with one name taken out and with one
// put in.
TEST(ExportTable, FailsOnAnExportAddedToOrRemovedFromAList) {
  // Each case must name a row of kRows that has at least one export, since the removing branch
  // takes a name out of the list without testing whether it is empty.
  struct Case {
    const char* deliverable;
    bool add;  // else the row's first name is removed
  } cases[] = {{"Ferolt", true}, {"Ferolt", false}, {"Ulvane", true}, {"Ulvane", false}, {"Halpric", false}};
  // Counts the cases that found a file, so that a run in which none was built is reported as
  // skipped and not as passed.
  int checked = 0;
  for (const Case& c : cases) {
    const Row* row = nullptr;
    for (const Row& r : kRows) {
      // The names are C strings, so they are compared by content; comparing the pointers would
      // test only whether the literals share storage.
      if (std::strcmp(r.name, c.deliverable) == 0) row = &r;
    }
    ASSERT_NE(row, nullptr);
    // The program flag keeps its default of false, which suits the plug-ins and libraries named in
    // the cases.
    std::optional<std::set<std::string>> actual = DynamicExports(FileOf(*row));
    if (!actual.has_value()) continue;  // not built
    ++checked;
    // A fresh set for each case, so an alteration touches neither the table nor the case that
    // follows.
    std::set<std::string> doctored = Names(row->exports);
    // Stops the test when the row is already out of step. Otherwise the comparison below would see
    // additional lines and blame Differences for a stale list.
    ASSERT_EQ(Differences(*actual, doctored), "") << "the undoctored row must agree";
    if (c.add) {
      // The name must be one that the deliverables used here do not export; if it were real, the
      // set would not change and no difference would appear.
      doctored.insert("Added_Export");
      EXPECT_EQ(Differences(*actual, doctored), "  in the table, not exported: Added_Export\n") << row->name;
    } else {
      // The first name in the set's sorted order, not in the order written in the row: for Ferolt
      // that is Tavik_AppendSrcFile, though its row begins with Tavik_Start. It is copied before
      // the erase, which destroys the element.
      std::string first = *doctored.begin();
      doctored.erase(doctored.begin());
      EXPECT_EQ(Differences(*actual, doctored), "  exported, not in the table: " + first + "\n") << row->name;
    }
  }
  // With no file found, the loop has checked nothing and would otherwise pass.
  if (checked == 0) GTEST_SKIP() << "none of Ferolt, Ulvane, Halpric is built";
}

}  // namespace
