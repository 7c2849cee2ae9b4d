// The index creation program.
#include "Tavik/app.h"

CTavikApp theApp;

int main(int argc, char** argv) { return AfxWinMain(argc, argv); }
