/*
 * Runs the duplicate remover as a program; deleteMultiplesMain's result is the exit code.
 */
#include "tools/filters/delete_multiples.h"

int main(int argc, char** argv) { return ledgra::deleteMultiplesMain(argc, argv); }
