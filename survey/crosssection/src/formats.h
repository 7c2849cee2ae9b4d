// The section readers and writers of the four formats. The file layer has
// checked that a file is open the right way round before it calls one.
// Readers return 0 (a section read), -2 (the file ended inside a section;
// what was read stays) or -9 (the end-of-data marker).
#pragma once

#include "store.h"

namespace brennic {

// "/HEAD,OUDAN" keyword format: field book, known points, station record.
int ReadOudan(OdnStore& store);
void WriteOudan(OdnStore& store);
void FinishOudan(OdnStore& store);

// K57 profiles: the main list and the first sub-profile list.
int ReadK57(OdnStore& store);
void StartK57(OdnStore& store);
void WriteK57(OdnStore& store);
void FinishK57(OdnStore& store);

// SIMA cross-section observation data: the field book.
int ReadSimaObs(OdnStore& store);
void StartSimaObs(OdnStore& store);
void WriteSimaObs(OdnStore& store);
void FinishSimaObs(OdnStore& store);

// SIMA cross-section connection data: the main profile list.
int ReadSimaLink(OdnStore& store);
void StartSimaLink(OdnStore& store);
void WriteSimaLink(OdnStore& store);
void FinishSimaLink(OdnStore& store);

}  // namespace brennic
