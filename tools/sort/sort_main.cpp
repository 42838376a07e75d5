/*
 * Passes the command line to sortMain, whose result becomes the exit code.
 */
#include "tools/sort/sort_tool.h"

int main(int argc, char** argv) { return ledgra::sortMain(argc, argv); }
