/*
 * Runs the run counter as a program; countMultiplesMain's result becomes the exit code.
 */
#include "tools/filters/count_multiples.h"

int main(int argc, char** argv) { return ledgra::countMultiplesMain(argc, argv); }
