/*
 * Runs the comma-delimited converter as a program and exits with csvMain's result.
 */
#include "tools/filters/csv.h"

int main(int argc, char** argv) { return ledgra::csvMain(argc, argv); }
