/*
 * Runs the line finder as a program and exits with findMain's result.
 */
#include "tools/filters/find.h"

int main(int argc, char** argv) { return ledgra::findMain(argc, argv); }
