/*
 * Hands the command line to calcMain and returns its exit code.
 */
#include "tools/calc/calc.h"

int main(int argc, char** argv) { return ledgra::calcMain(argc, argv); }
