/*
 * Hands the command line and today's local date to reportMain, whose result becomes the exit
 * status.
 */
#include "tools/report/report.h"

int main(int argc, char** argv) { return ledgra::reportMain(argc, argv, ledgra::todayLocal()); }
