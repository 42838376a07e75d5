/*
 * Runs the column cutter as a program and exits with cutMain's result.
 */
#include "tools/filters/cut.h"

int main(int argc, char** argv) { return ledgra::cutMain(argc, argv); }
