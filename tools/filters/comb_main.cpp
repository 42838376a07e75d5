/*
 * Runs the line combiner as a program, with combMain's result as its exit code.
 */
#include "tools/filters/comb.h"

int main(int argc, char** argv) { return ledgra::combMain(argc, argv); }
