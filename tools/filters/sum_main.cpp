/*
 * Hands the command line to sumMain and returns its result as the exit status.
 */
#include "tools/filters/sum.h"

int main(int argc, char** argv) { return ledgra::sumMain(argc, argv); }
