/*
 * Runs the field aligner as a program and exits with fixMain's result.
 */
#include "tools/filters/fix.h"

int main(int argc, char** argv) { return ledgra::fixMain(argc, argv); }
